#pragma once

#include <QUrl>
#include <functional>

#include "extras/page_opener.h"

// The desktop's default browser (for a local document, the application the desktop opens it
// with), as QDesktopServices chooses it: xdg-open on X11. Where the Qt platform has no such
// service (offscreen and minimal platforms) xdg-open is started directly. Failures are
// ignored: nothing is shown.
void OpenWithDesktop(const QUrl& url);

// Pages opened through opener: addresses that Qt cannot parse are dropped. The default opens
// them with the desktop.
PageOpener QtPageOpener(const std::function<void(const QUrl& url)>& opener = OpenWithDesktop);
