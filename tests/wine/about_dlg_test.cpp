// The About box from dialog 100: its controls where the template puts them, its two links drawn
// blue, the hand over them and the pages their clicks open, with the shell's open recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/wine/win32_shell_test_support.h"
#include "win32/about_dlg.h"
#include "win32/resource.h"

namespace {

using Opened = std::pair<std::wstring, int>;

const Opened kHomePage{L"https://www.tessaro-glimfield.net/", SW_SHOW};
const Opened kContactPage{L"https://www.tessaro-glimfield.net/contact-support.php", SW_SHOW};

std::wstring ClassOf(HWND window) {
  wchar_t name[64]{};
  ::GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

POINT Centre(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class AboutDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog = about.Create(nullptr);
    ASSERT_NE(dialog, nullptr);
    ::SetForegroundWindow(dialog);
    ASSERT_TRUE(PumpMessagesUntil([this] { return ::GetForegroundWindow() == dialog; }));
    ::UpdateWindow(dialog);
    PumpMessagesUntil([] { return false; }, 200);  // the window manager's frame settles
  }

  // The dialog's template rectangle (dialog units) in its client pixels, as the dialog
  // manager converts it: the position and the size each on their own.
  RECT Pixels(int x, int y, int width, int height) const {
    RECT units{x, y, width, height};
    ::MapDialogRect(dialog, &units);
    return {units.left, units.top, units.left + units.right, units.top + units.bottom};
  }

  RECT ClientRectOf(HWND control) const {
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  POINT ToScreen(POINT client) const {
    ::ClientToScreen(dialog, &client);
    return client;
  }

  RECT ToScreen(RECT client) const {
    ::MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
  }

  // Blue link pixels in a client rectangle.
  int BluePixels(const RECT& client) const {
    const std::vector<std::uint32_t> pixels = CaptureScreen(ToScreen(client));
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), 0x0000FFu));
  }

  std::vector<Opened> opened;
  CAboutDlg about{Win32PageOpener(SW_SHOW, [this](const std::wstring& target, int show) {
    opened.emplace_back(target, show);
  })};
  HWND dialog = nullptr;
};

struct ControlCase {
  int id;
  const wchar_t* className;
  const wchar_t* text;  // null: not compared
  RECT units;           // x, y, width, height in dialog units
  bool visible;
};

TEST_F(AboutDlgTest, TheControlsLieAtTheirDialogUnitRectangles) {
  const std::vector<ControlCase> controls = {
      {-1, L"Static", nullptr, {14, 19, 20, 20}, true},  // its text names icon 128
      {-1, L"Static", L"Tessaro 2.2 - Pogo version", {42, 11, 119, 8}, true},
      {-1,
       L"Static",
       L"Copyright \u00A9 2004-2026 the makers of Tessaro.\nAll rights reserved.",
       {42, 27, 181, 25},
       true},
      {IDOK, L"Button", L"OK", {182, 8, 50, 14}, true},
      {-1, L"Static", L"Contact", {12, 53, 88, 8}, true},
      {-1, L"Static", L"Website", {140, 53, 88, 8}, true},
      {IDC_CONTACT_LINK, L"Static", L"", {10, 63, 110, 11}, false},
      {IDC_WEBSITE_LINK, L"Static", L"", {144, 63, 89, 11}, false},
      {IDC_LEGAL_WARNING, L"Static", nullptr, {7, 74, 223, 24}, true},
      {IDC_TRADEMARK_NOTICE, L"Static", nullptr, {7, 99, 223, 37}, true},
  };
  HWND control = ::GetWindow(dialog, GW_CHILD);
  for (const ControlCase& expected : controls) {
    ASSERT_NE(control, nullptr);
    SCOPED_TRACE(::testing::Message() << "control " << expected.id << " at " << expected.units.left
                                      << "," << expected.units.top);
    EXPECT_EQ(::GetDlgCtrlID(control), expected.id);
    EXPECT_EQ(ClassOf(control), expected.className);
    if (expected.text != nullptr) {
      EXPECT_EQ(TextOf(control), expected.text);
    }
    EXPECT_EQ(::IsWindowVisible(control) != FALSE, expected.visible);
    const RECT want = Pixels(expected.units.left, expected.units.top, expected.units.right,
                             expected.units.bottom);
    const RECT have = ClientRectOf(control);
    EXPECT_EQ(have.left, want.left);
    EXPECT_EQ(have.top, want.top);
    // An icon control takes the icon's own size.
    if (expected.units.left != 14) {
      EXPECT_EQ(have.right, want.right);
      EXPECT_EQ(have.bottom, want.bottom);
    }
    control = ::GetWindow(control, GW_HWNDNEXT);
  }
  EXPECT_EQ(control, nullptr) << "no further controls";

  EXPECT_EQ(TextOf(dialog), L"About Tessaro");
  RECT client{};
  ::GetClientRect(dialog, &client);
  const RECT size = Pixels(0, 0, 245, 140);
  EXPECT_EQ(client.right, size.right);
  EXPECT_EQ(client.bottom, size.bottom);
  // The icon control shows an icon (the system's application icon while the program has none).
  EXPECT_NE(::SendMessageW(::GetWindow(dialog, GW_CHILD), STM_GETICON, 0, 0), 0);
}

TEST_F(AboutDlgTest, TheParagraphsAreSunkenInTheirSmallFont) {
  const HWND warning = ::GetDlgItem(dialog, IDC_LEGAL_WARNING);
  const HWND trademarks = ::GetDlgItem(dialog, IDC_TRADEMARK_NOTICE);
  EXPECT_EQ(TextOf(warning).rfind(L"Warning: this program is protected by copyright law.", 0), 0u);
  EXPECT_EQ(TextOf(trademarks).rfind(L"Glimfield and the names of the game sites", 0), 0u);
  for (const HWND paragraph : {warning, trademarks}) {
    EXPECT_NE(::GetWindowLongW(paragraph, GWL_STYLE) & SS_SUNKEN, 0);
    EXPECT_EQ(::GetWindowLongW(paragraph, GWL_STYLE) & SS_TYPEMASK, SS_CENTER);
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(paragraph, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW logFont{};
    ASSERT_NE(::GetObjectW(font, sizeof(logFont), &logFont), 0);
    EXPECT_EQ(logFont.lfHeight, 11);
    EXPECT_EQ(logFont.lfWidth, 5);
    EXPECT_EQ(logFont.lfWeight, 200);
    EXPECT_FALSE(logFont.lfItalic || logFont.lfUnderline || logFont.lfStrikeOut);
  }
  EXPECT_EQ(::SendMessageW(warning, WM_GETFONT, 0, 0),
            ::SendMessageW(trademarks, WM_GETFONT, 0, 0));
}

TEST_F(AboutDlgTest, TheLinksAreDrawnBlueInTheirAreas) {
  const RECT contact = about.LinkArea(IDC_CONTACT_LINK);
  const RECT website = about.LinkArea(IDC_WEBSITE_LINK);
  EXPECT_EQ(contact.left, Pixels(10, 63, 110, 11).left);
  EXPECT_EQ(website.right, Pixels(144, 63, 89, 11).right);
  EXPECT_GT(BluePixels(contact), 20);
  EXPECT_GT(BluePixels(website), 20);
  // Nothing blue between the two areas or in the captions above them.
  EXPECT_EQ(BluePixels({contact.right, contact.top, website.left, contact.bottom}), 0);
  EXPECT_EQ(BluePixels(Pixels(12, 53, 216, 8)), 0);
  SaveScreenShot("about_box");
}

// Clicks between the links or on their captions open nothing; each link opens its page. The
// clicks are handled in order, so once the link's page arrives the earlier clicks are done.
TEST_F(AboutDlgTest, EachLinkOpensItsPageAndNothingElseDoes) {
  const RECT contact = about.LinkArea(IDC_CONTACT_LINK);
  const RECT website = about.LinkArea(IDC_WEBSITE_LINK);
  const POINT between{(contact.right + website.left) / 2, Centre(contact).y};
  const POINT caption = Centre(Pixels(140, 53, 88, 8));
  const POINT paragraph = Centre(Pixels(7, 74, 223, 24));

  for (const auto& [link, page] :
       {std::pair{Centre(website), kHomePage}, std::pair{Centre(contact), kContactPage},
        std::pair{POINT{website.left, website.top}, kHomePage},
        std::pair{POINT{contact.right - 1, contact.bottom - 1}, kContactPage}}) {
    opened.clear();
    for (const POINT nothing : {between, caption, paragraph}) ClickAt(ToScreen(nothing));
    ClickAt(ToScreen(link));
    ASSERT_TRUE(PumpMessagesUntil([this] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<Opened>{page});
  }
}

TEST_F(AboutDlgTest, TheCursorIsAHandOverTheLinks) {
  const HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
  const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
  const RECT contact = about.LinkArea(IDC_CONTACT_LINK);
  const RECT website = about.LinkArea(IDC_WEBSITE_LINK);
  const POINT between{(contact.right + website.left) / 2, Centre(contact).y};
  for (const POINT link : {Centre(contact), Centre(website)}) {
    MovePointerTo(ToScreen(link));
    EXPECT_TRUE(PumpMessagesUntil([&] { return ::GetCursor() == hand; }));
    MovePointerTo(ToScreen(between));
    EXPECT_TRUE(PumpMessagesUntil([&] { return ::GetCursor() == arrow; }));
  }
}

TEST_F(AboutDlgTest, OkClosesTheDialog) {
  ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  EXPECT_FALSE(::IsWindow(dialog));
  EXPECT_EQ(about.Window(), nullptr);
  EXPECT_TRUE(opened.empty());
}

}  // namespace
