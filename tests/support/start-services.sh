#!/usr/bin/env bash
# Sourced by setup.sh before the tests run: starts the local peers that tests
# need and exports where to find them. Each service is started only once.
