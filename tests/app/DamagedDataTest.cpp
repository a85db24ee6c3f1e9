// The program on a data tree with one file damaged, as a player with a
// broken installation would meet it: every command that reads the file
// stops with one message that names the file and says what is wrong, and
// the exit status tells it. Each case damages a copy of the build's tree.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "app/Commands.h"
#include "platform/gfx/ImageIO.h"
#include "validate/TreeCopy.h"

namespace thalvane::app {
namespace {

using validate::testing::TreeCopy;
using Bytes = std::vector<std::uint8_t>;

// Ways to damage a file of the tree.
struct Damage {
  const char* name;
  std::function<void(const TreeCopy&, const std::string& file)> apply;
};

const Damage kDeleted{"deleted", [](const TreeCopy& t, const std::string& f) { t.remove(f); }};
const Damage kEmpty{"empty", [](const TreeCopy& t, const std::string& f) { t.write(f, Bytes{}); }};
const Damage kCutInHalf{"cut in half", [](const TreeCopy& t, const std::string& f) {
                          Bytes b = t.bytes(f);
                          b.resize(b.size() / 2);
                          t.write(f, b);
                        }};
// The same number of bytes, drawn from a fixed seed.
const Damage kRandom{"random bytes", [](const TreeCopy& t, const std::string& f) {
                       std::mt19937 draw(7);
                       Bytes b(t.bytes(f).size());
                       for (auto& byte : b) byte = static_cast<std::uint8_t>(draw());
                       t.write(f, b);
                     }};

// The file replaced by another file of the tree.
Damage other_kind(const char* name, std::string other) {
  return {name, [other](const TreeCopy& t, const std::string& f) { t.write(f, t.bytes(other)); }};
}

Damage cut_to(const char* name, std::size_t size) {
  return {name, [size](const TreeCopy& t, const std::string& f) {
            Bytes b = t.bytes(f);
            b.resize(size);
            t.write(f, b);
          }};
}

Damage byte_changed(const char* name, std::size_t offset) {
  return {name, [offset](const TreeCopy& t, const std::string& f) {
            Bytes b = t.bytes(f);
            b[offset] ^= 1;
            t.write(f, b);
          }};
}

const Damage kBmp = other_kind("a picture", "BMP/ZASTAVE.BMP");
const Damage kWave = other_kind("a sound", "EFF/POTOP.WAV");
const Damage kScoreTable = other_kind("a score table", "BAZE/SK1.OBJ");
const Damage kText = other_kind("a text", "BAZE/TXT/USA.TXT");
const Damage kSmallPicture{"a picture of another size", [](const TreeCopy& t, const std::string& f) {
                             t.write(f, platform::encode_bmp(platform::Bitmap(320, 220)));
                           }};

using Words = std::vector<std::string>;
const Words kSetup1 = {"setup", "--scenario", "1", "--save", "s.sav"};
const Words kSimulate1 = {"simulate", "--scenario", "1", "--games", "1"};
const Words kValidate = {"validate-data"};
// The battle window of record 1, headless, driven by an empty script.
const Words kBattle1 = {"--scenario", "1", "--headless", "--script", "s.script"};

struct Case {
  const char* file;  // tree-relative
  Damage damage;
  Words command;
  const char* says;  // part of the message
  int status;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.file << ", " << c.damage.name << ", " << c.command[0]; }

class DamagedData : public ::testing::TestWithParam<Case> {};

// The command's output, standard output and standard error together.
std::string run_on(const TreeCopy& copy, Words words, int& status) {
  for (auto& word : words) {
    if (word == "s.sav") word = (copy.root() / "s.sav").string();
    if (word == "s.script") {
      word = (copy.root() / "s.script").string();
      copy.write("s.script", Bytes{});
    }
  }
  words.insert(words.begin() + 1, {"--base", copy.root().string()});
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  status = run_thalvane(words);
  const std::string out = ::testing::internal::GetCapturedStdout();
  return out + ::testing::internal::GetCapturedStderr();
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST_P(DamagedData, IsToldOnceNamingTheFile) {
  const Case& c = GetParam();
  const TreeCopy copy(THALVANE_DATA_DIR);
  c.damage.apply(copy, c.file);
  int status = 0;
  const std::string out = run_on(copy, c.command, status);
  EXPECT_EQ(status, c.status) << out;
  EXPECT_NE(out.find(c.says), std::string::npos) << "expected ..." << c.says << "...\ngot:\n" << out;
  EXPECT_EQ(count_of(out, c.file), 1u) << "the file is named once:\n" << out;
}

const Case kCases[] = {
    // the scenario catalogue: a damaged record is told from a good one by its check values
    {"BAZE/SCEN/SCENARIO.FLS", kDeleted, kSetup1, "holds no Thalvane data tree (BAZE/SCEN/SCENARIO.FLS is missing)", 2},
    {"BAZE/SCEN/SCENARIO.FLS", cut_to("cut 100 bytes short", 76 * 168 - 100), kSetup1,
     "SCENARIO.FLS: 12668 bytes is not a whole number of 168-byte scenario records", 1},
    {"BAZE/SCEN/SCENARIO.FLS", kCutInHalf, {"setup", "--scenario", "50", "--save", "s.sav"},
     "SCENARIO.FLS: there is no scenario 50; the catalogue holds 38", 1},
    {"BAZE/SCEN/SCENARIO.FLS", kRandom, kSimulate1, "SCENARIO.FLS: record 1 is numbered", 2},
    {"BAZE/SCEN/SCENARIO.FLS", byte_changed("record 3's map number changed", 2 * 168 + 72), kSetup1,
     "SCENARIO.FLS: record 3 does not match its check values; the catalogue is damaged", 1},
    {"BAZE/SCEN/SCENARIO.FLS", kEmpty, kSimulate1, "SCENARIO.FLS: the scenario catalogue is empty", 2},
    {"BAZE/SCEN/SCENARIO.FLS", kScoreTable, kValidate, "SCENARIO.FLS: 780 bytes is not a whole number", 1},
    // the fleets: a mission without the player's fleet does not start
    {"BAZE/TAKT.TXT", kDeleted, kSetup1, "TAKT.TXT: the deployment file cannot be read", 1},
    {"BAZE/TAKT.TXT", kEmpty, kSetup1,
     "TAKT.TXT: no record has key 83, the player's fleet of scenario 1 \"PRINCE OF WALES\"; the file is damaged", 1},
    {"BAZE/TAKT.TXT", kRandom, kSimulate1, "scenario 1 cannot be played: ", 1},
    {"BAZE/TAKT.TXT", kCutInHalf, {"setup", "--scenario", "39", "--save", "s.sav"},
     "TAKT.TXT: no record has key 180, the player's fleet of scenario 39 \"JAVA\"", 1},
    {"BAZE/TAKT.TXT", kBmp, kValidate, "144 of the 144 fleet records the catalogue asks for are missing or cannot be read", 1},
    {"BAZE/TAKT.TXT", kCutInHalf, kValidate, "72 of the 144 fleet records the catalogue asks for are missing", 1},
    // the maps
    {"BAZE/ZEM/F361_OST.TXT", kDeleted, kSetup1, "FATAL ERROR LOADING FILE: ", 1},
    {"BAZE/ZEM/F361_OST.TXT", kCutInHalf, kSimulate1, "F361_OST.TXT, line 149: the file ends inside an object line", 1},
    {"BAZE/ZEM/F361_OST.TXT", kRandom, kValidate, "F361_OST.TXT: line 1: \"", 1},
    {"BAZE/ZEM/F361_OST.TXT", kBmp, kSetup1, "F361_OST.TXT, line 1: \"BM", 1},
    // the ship names: told once, not once per ship
    {"BAZE/IME/F30_NJAP.TXT", kDeleted, kSetup1, "F30_NJAP.TXT: the ship names of nation 4 cannot be read", 1},
    {"BAZE/IME/F30_NBRI.TXT", kRandom, kSimulate1, "F30_NBRI.TXT: holds none of the 25 sections of ship names", 1},
    {"BAZE/IME/F30_NJAP.TXT", kCutInHalf, kValidate, "sections of ship names are missing or hold blank names", 1},
    {"BAZE/IME/F30_NUSA.TXT", kEmpty, {"setup", "--scenario", "7", "--save", "s.sav"},
     "F30_NUSA.TXT: holds none of the 25 sections of ship names", 1},
    // the rank names
    {"BAZE/RANK/4RANK.TXT", kDeleted, kValidate, "the rank names of nation 4 are missing", 1},
    {"BAZE/RANK/4RANK.TXT", kRandom, kValidate, "names none of the 28 ranks: the file is damaged", 1},
    {"BAZE/RANK/4RANK.TXT", kCutInHalf, kValidate, "28 have no name", 1},
    // the hall of fame tables
    {"BAZE/SK2.OBJ", kRandom, kValidate, "SK2.OBJ: place 1 ", 1},
    {"BAZE/SK2.OBJ", kCutInHalf, kValidate, "SK2.OBJ: 390 bytes, and a hall of fame table is 15 places of 52", 1},
    {"BAZE/SK3.OBJ", kDeleted, kValidate, "SK3.OBJ: the score table is missing", 1},
    // the side texts and the level file of the difficulty window
    {"BAZE/TXT/USA.TXT", kCutInHalf, kValidate, "USA.TXT: the side text ends inside a line: the file is cut short", 1},
    {"BAZE/TXT/ger.TXT", kWave, kValidate, "ger.TXT: the side text holds", 1},
    {"BAZE/TXT/GB.TXT", kEmpty, kValidate, "GB.TXT: the side text is empty", 1},
    {"BAZE/LEVEL.TXT", kEmpty, kValidate, "LEVEL.TXT: the level illustration holds no entries", 1},
    {"BAZE/LEVEL.TXT", kRandom, kValidate, "LEVEL.TXT: line 1: not four whole numbers of 0..255", 1},
    {"BAZE/LEVEL.TXT", kCutInHalf, kValidate, "not four whole numbers of 0..255", 1},
    // the effects
    {"EFF/POTOP.WAV", kDeleted, kValidate, "POTOP.WAV: is missing", 1},
    {"EFF/POTOP.WAV", kCutInHalf, kValidate, "POTOP.WAV: the RIFF header counts more bytes than the file holds", 1},
    {"EFF/SIR10.WAV", kText, kValidate, "SIR10.WAV: not a RIFF/WAVE file", 1},
    // the pictures of the graphics set
    {"BMP/MR_TEX.BMP", kRandom, kValidate, "MR_TEX.BMP: texture row 1: neither a BMP nor a JPEG file", 1},
    {"BMP/MR_POZ.BMP", kDeleted, kValidate, "MR_POZ.BMP: is missing or cannot be read", 1},
    {"BMP/MR_OBJ.BMP", kCutInHalf, kValidate, "MR_OBJ.BMP: truncated", 1},
    // the battle window does not open on a graphics set that cannot be cut
    {"BMP/MR_POZ.BMP", kDeleted, kBattle1, "MR_POZ.BMP", 1},
    {"BMP/MR_OBJ.BMP", kCutInHalf, kBattle1, "MR_OBJ.BMP: truncated", 1},
    {"BMP/MR_TEX.BMP", kRandom, kBattle1, "MR_TEX.BMP", 1},
    // the screens' pictures and the guide
    {"BMP/MENI/uvod.bmp", kWave, kValidate, "uvod.bmp: neither a BMP nor a JPEG file", 1},
    {"BMP/1/U110.JPG", kSmallPicture, kValidate, "U110.JPG: is 320 x 220 pixels, and its screen is laid out for 640 x 440",
     1},
    {"BMP/MENI/GOTOVUSA.JPG", kCutInHalf, kValidate, "GOTOVUSA.JPG: Premature end of JPEG file", 1},
    // whether the half ends inside a line or after one depends on the page's length
    {"help/help.htm", kCutInHalf, kValidate, "the file is cut short", 1},
    {"help/help.htm", kDeleted, kValidate, "help.htm: the help page is missing", 1},
};

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  std::string name = std::to_string(info.index) + "_" + info.param.file + "_" + info.param.damage.name + "_" +
                     info.param.command[0];
  for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(OneFile, DamagedData, ::testing::ValuesIn(kCases), case_name);

}  // namespace
}  // namespace thalvane::app
