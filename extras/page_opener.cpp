#include "extras/page_opener.h"

#include "extras/web_address.h"

bool OpenInBrowser(const std::string& address, const PageOpener& opener) {
  if (!IsOpenableWebAddress(address) || !opener.openAddress) return false;
  opener.openAddress(address);
  return true;
}
