#pragma once

// The addresses of the outside services the program talks to. Each is a
// setting (tests point them at local fakes) with a built-in default. Only
// https is accepted, or http to a loopback host, so a token or key never
// crosses the network in the clear; any other value falls back to the default.

#include <QString>
#include <QUrl>

namespace qiv {

// The maker's gateway: "app/gatewayOrigin", scheme and host, no trailing "/".
QString gatewayOrigin();
// Planning Center's API host: "pco/apiBaseUrl".
QString planningCenterOrigin();
// The Anthropic Messages API: "app/anthropicOrigin".
QString anthropicOrigin();
// Pixabay's search API: "stock/apiOrigin".
QString pixabayOrigin();
// The host of Pixabay's video stills: "stock/videoStillOrigin".
QString pixabayStillOrigin();
// Where the built-in Bible extras are fetched: "app/extrasBibleBase", ending in "/".
QString extrasBibleBase();
// Where the built-in whisper models are fetched: "app/extrasModelBase", ending in "/".
QString extrasModelBase();
// The gateway origin followed by "/v1/extras/manifest".
QUrl extrasManifestUrl();

// Where usage batches are posted: "telemetry/endpoint", a full URL.
QUrl telemetryEndpoint();
// The update feed: "update/appcastUrl", a full URL.
QUrl appcastUrl();

// https to any host, or http to a loopback host.
bool isSafeServiceUrl(const QUrl &url);

} // namespace qiv
