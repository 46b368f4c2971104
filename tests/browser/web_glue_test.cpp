// The page's glue, compiled natively: the frame it hands to the canvas and the JSON it posts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/renderer.h"
#include "game/web/finished_game_json.h"
#include "game/web/rgba_frame.h"
#include "game/web/web_session.h"

namespace glimfield::web {
namespace {

TEST(RgbaFrameTest, TurnsRendererPixelsIntoOpaqueRgbaBytes) {
  const std::vector<std::uint32_t> pixels = {0x00112233, 0x00FFFFFF, 0x00000000, 0x00A0B0C0};
  std::vector<std::uint8_t> rgba(pixels.size() * kBytesPerRgbaPixel, 7);
  ToRgba(pixels, rgba);
  EXPECT_EQ(rgba, (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                                             0x00, 0x00, 0xFF, 0xA0, 0xB0, 0xC0, 0xFF}));
}

TEST(FinishedGameJsonTest, WritesTheFieldsTheServerKeeps) {
  const struct {
    FinishedGame game;
    const char* json;
  } cases[] = {
      {{12345, Level::Quick, true, Screen::Result, 40, 9, 1},
       R"({"seed":12345,"level":"quick","board":1,"outcome":"win","screen":"result","tokens":40,)"
       R"("opened":9})"},
      {{4294967295u, Level::Normal, false, Screen::GameOver, 0, 31, 17},
       R"({"seed":4294967295,"level":"normal","board":17,"outcome":"loss","screen":"gameover",)"
       R"("tokens":0,"opened":31})"},
      {{7, Level::Small, false, Screen::Start, 0, 0, 2},
       R"({"seed":7,"level":"small","board":2,"outcome":"loss","screen":"other","tokens":0,)"
       R"("opened":0})"},
  };
  for (const auto& test : cases) EXPECT_EQ(FinishedGameJson(test.game), test.json);
}

TEST(WebSessionTest, RendersTheGameAsRgbaAndHasNoFinishedGameAtFirst) {
  WebSession session(12345, Level::Quick);
  session.GetGame().Advance(5000);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kAreaWidth) * kAreaHeight);
  Render(session.GetGame().GetScene(), pixels);
  std::vector<std::uint8_t> expected(pixels.size() * kBytesPerRgbaPixel);
  ToRgba(pixels, expected);
  const std::uint8_t* rgba = session.RenderRgba();
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), rgba));
  EXPECT_STREQ(session.TakeFinishedJson(), "");
}

}  // namespace
}  // namespace glimfield::web
