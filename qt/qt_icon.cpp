#include "qt/qt_icon.h"

#include <QPixmap>
#include <span>

#include "res/icon_resources.h"

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon LoadIconResource(int id) {
  QIcon icon;
  for (const int size : kIconSizes) {
    const std::span<const std::byte> png = FindIconResource(id, size);
    QPixmap pixmap;
    if (png.empty() || !pixmap.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                            static_cast<uint>(png.size()), "PNG")) {
      continue;
    }
    icon.addPixmap(pixmap);
  }
  return icon;
}
