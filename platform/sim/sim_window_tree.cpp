#include "platform/sim/sim_window_tree.h"

#include <algorithm>
#include <iterator>

namespace {

Rect Offset(const Rect& rect, Point by) {
  return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

Point TopLeft(const Rect& rect) { return {rect.left, rect.top}; }

Point Negated(Point point) { return {-point.x, -point.y}; }

}  // namespace

WindowHandle SimWindowTree::AddTopLevel(const SimWindowParams& params) {
  WindowHandle owner = kNoWindow;
  if (params.owner != kNoWindow) {
    // An owner named by one of its children is the child's top-level window.
    owner = TopLevelAncestor(params.owner);
    if (owner == kNoWindow) return kNoWindow;
  }
  const WindowHandle handle = NewHandle();
  m_windows[handle] = {.className = params.className,
                       .title = params.title,
                       .rect = params.rect,
                       .visible = params.visible,
                       .minimised = params.minimised,
                       .alwaysOnTop = params.alwaysOnTop,
                       .owner = owner,
                       .colour = params.colour};
  PlaceOnTopOfBand(handle, params.alwaysOnTop);
  return handle;
}

WindowHandle SimWindowTree::AddChild(const SimChildParams& params) {
  SimWindow* parent = Find(params.parent);
  if (parent == nullptr) return kNoWindow;
  const WindowHandle handle = NewHandle();
  parent->children.push_back(handle);
  m_windows[handle] = {.className = params.className,
                       .title = params.title,
                       .rect = Offset(params.rect, Negated(TopLeft(ScreenRect(params.parent)))),
                       .parent = params.parent};
  return handle;
}

std::vector<WindowHandle> SimWindowTree::Remove(WindowHandle window) {
  const SimWindow* record = Find(window);
  if (record == nullptr) return {};
  if (SimWindow* parent = Find(record->parent)) std::erase(parent->children, window);
  std::vector<WindowHandle> doomed;
  CollectForRemoval(window, doomed);
  for (const WindowHandle gone : doomed) {
    std::erase(m_zOrder, gone);
    m_windows.erase(gone);
  }
  return doomed;
}

SimWindow* SimWindowTree::Find(WindowHandle window) {
  const auto found = m_windows.find(window);
  return found == m_windows.end() ? nullptr : &found->second;
}

const SimWindow* SimWindowTree::Find(WindowHandle window) const {
  const auto found = m_windows.find(window);
  return found == m_windows.end() ? nullptr : &found->second;
}

std::vector<WindowHandle> SimWindowTree::Descendants(WindowHandle window) const {
  std::vector<WindowHandle> descendants;
  if (Find(window) != nullptr) AppendDescendants(window, descendants);
  return descendants;
}

WindowHandle SimWindowTree::TopLevelAncestor(WindowHandle window) const {
  const SimWindow* record = Find(window);
  if (record == nullptr) return kNoWindow;
  return record->IsChild() ? TopLevelAncestor(record->parent) : window;
}

bool SimWindowTree::IsShown(WindowHandle window) const {
  const SimWindow* record = Find(window);
  if (record == nullptr || !record->visible) return false;
  return !record->IsChild() || IsShown(record->parent);
}

Rect SimWindowTree::ScreenRect(WindowHandle window) const {
  const SimWindow& record = m_windows.at(window);
  if (!record.IsChild()) return record.rect;
  return Offset(record.rect, TopLeft(ScreenRect(record.parent)));
}

bool SimWindowTree::SetScreenRect(WindowHandle window, const Rect& rect) {
  SimWindow* record = Find(window);
  if (record == nullptr) return false;
  record->rect =
      record->IsChild() ? Offset(rect, Negated(TopLeft(ScreenRect(record->parent)))) : rect;
  return true;
}

bool SimWindowTree::Raise(WindowHandle window) {
  SimWindow* record = Find(window);
  if (record == nullptr) return false;
  if (record->IsChild()) {
    std::vector<WindowHandle>& siblings = m_windows.at(record->parent).children;
    std::erase(siblings, window);
    siblings.push_back(window);
  } else {
    std::erase(m_zOrder, window);
    PlaceOnTopOfBand(window, record->alwaysOnTop);
  }
  return true;
}

WindowHandle SimWindowTree::WindowAt(Point point) const {
  for (const WindowHandle window : m_zOrder) {
    if (IsHit(window, point)) return DeepestAt(window, point);
  }
  return kNoWindow;
}

WindowHandle SimWindowTree::NewHandle() { return WindowHandle{++m_lastHandle}; }

void SimWindowTree::PlaceOnTopOfBand(WindowHandle window, bool alwaysOnTop) {
  // The always-on-top band leads the list; other windows go right after it.
  const auto bandEnd =
      alwaysOnTop ? m_zOrder.begin()
                  : std::find_if(m_zOrder.begin(), m_zOrder.end(), [this](WindowHandle other) {
                      return !m_windows.at(other).alwaysOnTop;
                    });
  m_zOrder.insert(bandEnd, window);
}

void SimWindowTree::CollectForRemoval(WindowHandle window,
                                      std::vector<WindowHandle>& doomed) const {
  doomed.push_back(window);
  for (const WindowHandle child : m_windows.at(window).children) CollectForRemoval(child, doomed);
  for (const WindowHandle other : m_zOrder) {
    if (m_windows.at(other).owner == window) CollectForRemoval(other, doomed);
  }
}

void SimWindowTree::AppendDescendants(WindowHandle window, std::vector<WindowHandle>& out) const {
  for (const WindowHandle child : m_windows.at(window).children) {
    out.push_back(child);
    AppendDescendants(child, out);
  }
}

bool SimWindowTree::IsHit(WindowHandle window, Point point) const {
  const SimWindow& record = m_windows.at(window);
  return record.visible && !record.minimised && ScreenRect(window).Contains(point);
}

WindowHandle SimWindowTree::DeepestAt(WindowHandle window, Point point) const {
  const std::vector<WindowHandle>& children = m_windows.at(window).children;
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (IsHit(*child, point)) return DeepestAt(*child, point);
  }
  return window;
}
