#!/bin/sh
# Runs a command in a network namespace of its own, so that the phone remote and
# its mDNS announcement never reach this machine's real interfaces: loopback up,
# plus a veth pair qiv0 (192.168.77.1) <-> qiv1 (192.168.77.2). Exits 77 (the
# tests' "skipped") when no namespace can be made here.
if [ "$QIV_IN_NETNS" != 1 ]; then
  unshare -n true 2>/dev/null || { echo "netns-run: cannot make a network namespace" >&2; exit 77; }
  QIV_IN_NETNS=1 exec unshare -n sh "$0" "$@"
fi
must() { "$@" || { echo "netns-run: $* failed" >&2; exit 77; }; }
must ip link set lo up
must ip link add qiv0 type veth peer name qiv1
must ip addr add 192.168.77.1/24 dev qiv0
must ip addr add 192.168.77.2/24 dev qiv1
must ip link set qiv0 up
must ip link set qiv1 up
# Both ends live here: let a packet that left qiv0 be taken in on qiv1.
for key in all/accept_local qiv0/accept_local qiv1/accept_local; do
  echo 1 > /proc/sys/net/ipv4/conf/$key
done
for key in all/rp_filter qiv0/rp_filter qiv1/rp_filter; do
  echo 0 > /proc/sys/net/ipv4/conf/$key
done
exec "$@"
