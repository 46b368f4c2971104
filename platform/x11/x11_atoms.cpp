#include "platform/x11/x11_atoms.h"

#include <array>
#include <utility>

namespace {

struct NamedAtom {
  const char* name;
  Atom X11Atoms::*field;
};

constexpr std::array kNamedAtoms = {
    NamedAtom{"WM_STATE", &X11Atoms::wmState},
    NamedAtom{"UTF8_STRING", &X11Atoms::utf8String},
    NamedAtom{"_NET_SUPPORTED", &X11Atoms::netSupported},
    NamedAtom{"_NET_SUPPORTING_WM_CHECK", &X11Atoms::netSupportingWmCheck},
    NamedAtom{"_NET_CLIENT_LIST_STACKING", &X11Atoms::netClientListStacking},
    NamedAtom{"_NET_ACTIVE_WINDOW", &X11Atoms::netActiveWindow},
    NamedAtom{"_NET_RESTACK_WINDOW", &X11Atoms::netRestackWindow},
    NamedAtom{"_NET_WM_NAME", &X11Atoms::netWmName},
    NamedAtom{"_NET_FRAME_EXTENTS", &X11Atoms::netFrameExtents},
    NamedAtom{"_NET_WM_STATE", &X11Atoms::netWmState},
    NamedAtom{"_NET_WM_STATE_HIDDEN", &X11Atoms::netWmStateHidden},
    NamedAtom{"_NET_WM_WINDOW_TYPE", &X11Atoms::netWmWindowType},
    NamedAtom{"RESOURCE_MANAGER", &X11Atoms::resourceManager},
};

constexpr std::array kExcludedWindowTypes = {
    "_NET_WM_WINDOW_TYPE_DOCK",         "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_WINDOW_TYPE_MENU",         "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
    "_NET_WM_WINDOW_TYPE_POPUP_MENU",   "_NET_WM_WINDOW_TYPE_TOOLTIP",
    "_NET_WM_WINDOW_TYPE_NOTIFICATION", "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_WINDOW_TYPE_UTILITY",      "_NET_WM_WINDOW_TYPE_TOOLBAR",
    "_NET_WM_WINDOW_TYPE_SPLASH",       "_NET_WM_WINDOW_TYPE_DND",
    "_NET_WM_WINDOW_TYPE_COMBO",
};

}  // namespace

X11Atoms X11Atoms::Intern(Display* display) {
  constexpr std::size_t kCount = kNamedAtoms.size() + kExcludedWindowTypes.size();
  // XInternAtoms only reads the names; its parameter is not const for old reasons.
  std::array<char*, kCount> names{};
  auto name = names.begin();
  for (const NamedAtom& named : kNamedAtoms) *name++ = const_cast<char*>(named.name);
  for (const char* type : kExcludedWindowTypes) *name++ = const_cast<char*>(type);
  std::array<Atom, kCount> atoms{};
  XInternAtoms(display, names.data(), static_cast<int>(kCount), False, atoms.data());

  X11Atoms result{};
  auto atom = atoms.begin();
  for (const NamedAtom& named : kNamedAtoms) result.*named.field = *atom++;
  result.excludedWindowTypes.assign(atom, atoms.end());
  return result;
}
