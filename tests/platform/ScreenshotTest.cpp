// F12: the surface lands as an 800 x 600 PNG under Thalvane/ in the
// pictures folder, never over an older one; a failure is told, and the
// program goes on; the form may tell the player itself.
#include "platform/ui/Screenshot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "UiDriver.h"

namespace thalvane::platform {
namespace {

using testing::PlainForm;
using testing::ScopedEnv;
using testing::TempFolder;
using testing::UiDriver;

namespace fs = std::filesystem;

// A fixed time, so that the file name can be foretold. tm_year counts from 1900 and tm_mon from 0,
// so month 11 is December and the name holds 2026-12-21_12-05-09.
std::tm noon() {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 21;
  when.tm_hour = 12;
  when.tm_min = 5;
  when.tm_sec = 9;
  return when;
}

// The width and height in a PNG file's header, or {0, 0} when it is none.
std::pair<int, int> png_size(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Width and height take four bytes each at 16 and 20, after the 8-byte signature and the length
  // and type of the first chunk. A file shorter than 24 bytes would be read past its end.
  if (b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {0, 0};
  // PNG stores numbers with the high byte first. A width of 800 is the bytes 0, 0, 3, 32, which
  // give 3 * 256 + 32.
  const auto at = [&](int k) { return b[k] << 24 | b[k + 1] << 16 | b[k + 2] << 8 | b[k + 3]; };
  return {at(16), at(20)};
}

TEST(Screenshot, NamesFilesByDateAndTimeAndNeverOverwrites) {
  TempFolder temp;
  const fs::path folder = temp.path() / "Pictures" / "Thalvane";
  const Bitmap picture(800, 600, colors::navy);
  const ScreenshotOutcome first = write_screenshot(picture, folder, noon());
  // The same second gives the same name, so this call has to find the first file and add _2
  // instead of replacing it.
  const ScreenshotOutcome second = write_screenshot(picture, folder, noon());
  ASSERT_TRUE(first.ok()) << first.error;
  ASSERT_TRUE(second.ok()) << second.error;
  EXPECT_EQ(first.file, folder / "Thalvane_2026-12-21_12-05-09.png");
  EXPECT_EQ(second.file, folder / "Thalvane_2026-12-21_12-05-09_2.png");
  EXPECT_EQ(png_size(first.file), std::make_pair(800, 600));
  EXPECT_EQ(screenshot_message(first), "Screenshot saved: " + first.file.string());
}

TEST(Screenshot, AFailureIsToldNotThrown) {
  TempFolder temp;
  // Pictures is an ordinary file here, so no folder can be made beneath it, whatever rights the
  // user running the test has.
  const fs::path blocker = temp.write("Pictures", "a file where the folder should be");
  const ScreenshotOutcome outcome = write_screenshot(Bitmap(8, 8), blocker / "Thalvane", noon());
  EXPECT_FALSE(outcome.ok());
  EXPECT_NE(outcome.error.find("cannot create"), std::string::npos) << outcome.error;
  // rfind with start 0 can match at the front alone, so a result of 0 means that the message
  // begins with this text. The rest varies with the temporary path.
  EXPECT_EQ(screenshot_message(outcome).rfind("No screenshot: ", 0), 0u);
  // Having no folder at all is a failure of its own, and its message names the variable that would
  // supply one.
  const ScreenshotOutcome nowhere = write_screenshot(Bitmap(8, 8), std::nullopt, noon());
  EXPECT_NE(nowhere.error.find("XDG_PICTURES_DIR"), std::string::npos) << nowhere.error;
}

std::vector<fs::path> pngs_in(const fs::path& folder) {
  std::vector<fs::path> found;
  std::error_code error;
  // With the error argument a missing folder gives an empty list instead of an exception, so a
  // test can count the pictures even when none was written.
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.path().extension() == ".png") found.push_back(entry.path());
  return found;
}

TEST(Screenshot, F12WritesTheSurfaceAndShowsANotice) {
  TempFolder temp;
  ScopedEnv pictures("XDG_PICTURES_DIR", temp.path().string());
  UiDriver ui;
  PlainForm main(ui.app());
  main.color = colors::teal;
  std::string notice;
  // The notice is copied while it shows, because it is gone by the time the form has ended. The
  // wait runs 100 ms past its lifetime before looking again.
  ui.key(KEY_F12).then([&] { notice = ui.app().shown_notice(); }).wait(kNoticeMs + 100).then([&] {
    EXPECT_EQ(ui.app().shown_notice(), "") << "the notice goes by itself";
  });
  ui.run(main);
  const std::vector<fs::path> files = pngs_in(temp.path() / "Thalvane");
  // This has to stop the test when nothing was written, as files[0] is read next.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(png_size(files[0]), std::make_pair(800, 600));
  EXPECT_EQ(notice, "Screenshot saved: " + files[0].string());
}

// A held key repeats its key-down until it comes up.
TEST(Screenshot, AHeldF12TakesOnePicture) {
  TempFolder temp;
  ScopedEnv pictures("XDG_PICTURES_DIR", temp.path().string());
  UiDriver ui;
  PlainForm main(ui.app());
  InputEvent down, up;
  down.kind = EventKind::key_down;
  up.kind = EventKind::key_up;
  down.key = up.key = KEY_F12;
  // Three key-downs without a key-up are one held press and give one picture. The key-up ends it,
  // so the last full press gives the second.
  ui.event(down).event(down).event(down).event(up).key(KEY_F12);
  ui.run(main);
  EXPECT_EQ(pngs_in(temp.path() / "Thalvane").size(), 2u) << "one for the held press, one for the next";
}

TEST(Screenshot, AFormMayTellItselfAndAFailedOneIsToldToo) {
  TempFolder temp;
  temp.write("Thalvane", "a file where the folder should be");
  ScopedEnv pictures("XDG_PICTURES_DIR", temp.path().string());
  UiDriver ui;
  PlainForm main(ui.app());
  std::vector<ScreenshotOutcome> told;
  main.on_screenshot = [&](const ScreenshotOutcome& outcome) {
    told.push_back(outcome);
    // Returning true says that the form has told the player, so the program shows no notice of its
    // own. The step after F12 checks this.
    return true;
  };
  ui.key(KEY_F12).then([&] { EXPECT_EQ(ui.app().shown_notice(), ""); });
  ui.run(main);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_FALSE(told[0].ok());
}

TEST(Screenshot, AHeadlessRunWithoutXdgPicturesDirWritesNothing) {
  ScopedEnv pictures("XDG_PICTURES_DIR", "");
  UiDriver ui;
  PlainForm main(ui.app());
  std::string notice;
  // The notice goes away by itself, so it is read right after the key and not once the run is
  // over.
  ui.key(KEY_F12).then([&] { notice = ui.app().shown_notice(); });
  ui.run(main);
  EXPECT_EQ(notice.rfind("No screenshot: ", 0), 0u) << notice;
}

}  // namespace
}  // namespace thalvane::platform
