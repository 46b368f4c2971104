#include "platform/sim/sim_compositor.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace {

constexpr std::uint32_t kBlack = 0;

// The output buffer of one composition: the pixels of target, top row first.
class Canvas {
 public:
  explicit Canvas(const Rect& target)
      : m_target(target),
        m_pixels(
            static_cast<std::size_t>(target.Width()) * static_cast<std::size_t>(target.Height()),
            kBlack) {}

  // area lies inside the target.
  void Fill(const Rect& area, std::uint32_t colour) {
    const std::span<std::uint32_t> pixels = Pixels(area);
    for (int y = area.top; y < area.bottom; ++y) {
      const std::span<std::uint32_t> row = pixels.subspan(RowOffset(area, y), Width(area));
      std::fill(row.begin(), row.end(), colour);
    }
  }

  // Lets the layer's painter write area straight into the buffer, one stride per target row.
  void Paint(const SimLayer& layer, const Rect& area) {
    const Rect windowArea{area.left - layer.rect.left, area.top - layer.rect.top,
                          area.right - layer.rect.left, area.bottom - layer.rect.top};
    (*layer.painter)(windowArea, Pixels(area), m_target.Width());
  }

  std::vector<std::uint32_t> Take() { return std::move(m_pixels); }

 private:
  static std::size_t Width(const Rect& area) { return static_cast<std::size_t>(area.Width()); }

  std::size_t Stride() const { return static_cast<std::size_t>(m_target.Width()); }

  std::size_t IndexOf(int x, int y) const {
    return static_cast<std::size_t>(y - m_target.top) * Stride() +
           static_cast<std::size_t>(x - m_target.left);
  }

  std::size_t RowOffset(const Rect& area, int y) const {
    return static_cast<std::size_t>(y - area.top) * Stride();
  }

  // From area's top-left pixel to its bottom-right one.
  std::span<std::uint32_t> Pixels(const Rect& area) {
    const std::size_t length = static_cast<std::size_t>(area.Height() - 1) * Stride() + Width(area);
    return std::span<std::uint32_t>(m_pixels).subspan(IndexOf(area.left, area.top), length);
  }

  Rect m_target;
  std::vector<std::uint32_t> m_pixels;
};

}  // namespace

std::vector<std::uint32_t> ComposeScene(const SimScene& scene, const Rect& rect) {
  Canvas canvas(rect);
  const Rect visible = rect.Intersect({0, 0, scene.screen.width, scene.screen.height});
  if (visible.IsEmpty()) return canvas.Take();
  canvas.Fill(visible, scene.background);
  for (const SimLayer& layer : scene.layers) {
    const Rect area = layer.rect.Intersect(visible);
    if (area.IsEmpty()) continue;
    if (layer.painter) {
      canvas.Paint(layer, area);
    } else {
      canvas.Fill(area, layer.colour);
    }
  }
  return canvas.Take();
}
