#include "model/board_view_pictures.h"

bool BoardViewPictures::Load() {
  struct Entry {
    CExtBitmap& picture;
    int id;
  };
  const Entry entries[] = {{skin, 577},     {leftClick, 573},  {pointer, 574},   {mine, 5104},
                           {flag, 5105},    {dualClick, 5106}, {scan, 5107},     {question, 5108},
                           {powerUp, 5109}, {scanLabel, 5110}, {hintLabel, 5111}};
  bool all = true;
  for (const Entry& entry : entries) all = entry.picture.LoadFromResource(entry.id) && all;
  return all;
}
