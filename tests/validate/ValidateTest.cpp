// The checks of the data tree: each kind of check catches a small breakage
// made in a copy of the build's tree, naming the file that holds it. (That
// the build's tree itself passes is the CTest test validate_data_tree.)
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "GeneratedTree.h"
#include "app/validate/Validate.h"
#include "platform/gfx/ImageIO.h"
#include "setup/DeploymentFile.h"
#include "validate/TreeCopy.h"
#include "world/ScenarioFile.h"

namespace thalvane::validate {
namespace {

using testing::TreeCopy;

// Both constants are paths relative to the tree's root. The same text serves to edit the copy and
// to compare with the file a problem names, so it must match the checker's spelling letter for
// letter.
constexpr char kCatalogue[] = "BAZE/SCEN/SCENARIO.FLS";
constexpr char kFleets[] = "BAZE/TAKT.TXT";

// Only the failure message needs this: it shows what was found in place of the expected line.
std::string all_lines(const Findings& findings) {
  std::string text;
  for (const Problem& p : findings.problems()) text += problem_line(p) + "\n";
  return text;
}

// Ways to break a copy of the tree.

using Words = std::vector<std::string>;

// Every line of a text file split into words; edit may change, add or drop
// lines, which are written back with single blanks between the words.
void edit_lines(const TreeCopy& t, const std::string& file, const std::function<void(std::vector<Words>&)>& edit) {
  // The text is read whole before anything is written, because write_text() removes the old file
  // first. A missing file reads as empty, so edit then gets no lines at all.
  std::istringstream in(t.text(file));
  std::vector<Words> lines;
  // A blank line becomes an empty Words and is written back as a blank line, so line positions are
  // kept. An edit that looks at w[0] must therefore allow for empty lines wherever the file has
  // them.
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    lines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
  }
  edit(lines);
  std::string text;
  for (const Words& line : lines) {
    // Runs of blanks shrink to one, so this suits only files read word by word. Files with fixed
    // columns go through edit_name_field() instead.
    for (std::size_t k = 0; k < line.size(); ++k) text += (k ? " " : "") + line[k];
    text += "\n";
  }
  t.write_text(file, text);
}

// Changes the first line for which edit returns true.
void edit_line(const TreeCopy& t, const std::string& file, const std::function<bool(Words&)>& edit) {
  // edit sees the lines in order until it returns true, so it must leave a line alone when it
  // returns false. The short lambdas below use the comma operator for this: in "test && (w[2] =
  // "30", true)" the assignment runs only on a matching line and the result is true, while "return
  // w[1] = "24x", true" takes the very first line.
  edit_lines(t, file, [&](std::vector<Words>& lines) {
    for (Words& line : lines) {
      if (edit(line)) return;
    }
    // A line that is not found has to fail here, or the later missing problem would look like a
    // fault of the checker. FAIL() leaves only this lambda; edit_lines() still writes the
    // unchanged lines back.
    FAIL() << file << " has no line to change";
  });
}

// The line of numbers after the key line of a deployment record.
void edit_fleet(const TreeCopy& t, int key, const std::function<void(Words&)>& edit) {
  // The key is compared as text with the first word of each line, and the line below the match is
  // handed to edit. The loop stops one line early so that lines[k + 1] exists.
  edit_lines(t, kFleets, [&](std::vector<Words>& lines) {
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      if (!lines[k].empty() && lines[k][0] == std::to_string(key)) return edit(lines[k + 1]);
    }
    FAIL() << "no deployment record " << key;
  });
}

// Word 1 is the kind of the object and words 2 and 3 its square: setting word 2 to 30 gives the
// port square (30, 8) in port_off_the_map.
bool is_object(const Words& w, int kind) { return w.size() >= 4 && w[0] == "1" && w[1] == std::to_string(kind); }
// The count of exactly 11 words tells zone lines from object lines, which may start with the same
// number. Words 4 to 8 are the links to other zones, word 9 the home mark and word 10 the harbour
// mark, as the map breakages below use them.
bool is_zone_line(const Words& w, int zone) { return w.size() == 11 && w[0] == std::to_string(zone); }

// n counts from 1, as the problem lines do, so record 6 is records[5]. The whole catalogue is
// parsed, changed in one record and built anew; damage to the raw bytes is made with edit_bytes().
void edit_record(const TreeCopy& t, int n, const std::function<void(ScenarioRecord&)>& edit) {
  auto records = parse_scenario_file(t.bytes(kCatalogue), kCatalogue).records;
  // The assertion keeps records[n - 1] in range when the catalogue could not be parsed or is
  // shorter. It returns from this helper only, so the test goes on with an unbroken copy and fails
  // there too.
  ASSERT_GE(records.size(), static_cast<std::size_t>(n));
  edit(records[n - 1]);
  t.write(kCatalogue, build_scenario_file(records));
}

// For damage that no parsed form can express, such as a cut file or a flipped bit. edit may change
// the size as well as the content.
void edit_bytes(const TreeCopy& t, const std::string& file,
                const std::function<void(std::vector<std::uint8_t>&)>& edit) {
  auto bytes = t.bytes(file);
  edit(bytes);
  t.write(file, bytes);
}

// The result is written as BMP data whatever the name of the file, so the picture keeps its pixels
// exactly apart from the edit.
void edit_picture(const TreeCopy& t, const std::string& file, const std::function<void(platform::Bitmap&)>& edit) {
  platform::Bitmap picture;
  std::string error;
  ASSERT_TRUE(platform::decode_image(t.bytes(file), file, picture, error)) << error;
  edit(picture);
  t.write(file, platform::encode_bmp(picture));
}

// A new fleet line: the ignored 0, then groups of "type A, count A, 0, 0".
Words fleet_of(int groups, int type, int count) {
  // The line has 1 + 4 * kDeploymentGroups words whatever the arguments. fleet_of(6, 80, 1) gives
  // "0", six times "80 1 0 0", then "0 0 0 0" for each remaining group; groups beyond
  // kDeploymentGroups are dropped.
  Words line = {"0"};
  for (int g = 0; g < kDeploymentGroups; ++g) {
    for (const int v : {g < groups ? type : 0, g < groups ? count : 0, 0, 0}) line.push_back(std::to_string(v));
  }
  return line;
}

// One row of the tables below: apply damages a fresh copy, then the check named here is run alone
// and must report a problem that fits both file and says.
struct Breakage {
  // It ends the name of the test, so it may hold only letters, digits and underscores and must be
  // unique within its table.
  const char* name;
  const char* check;  // the kind of check that must catch it
  std::function<void(const TreeCopy&)> apply;
  const char* file;  // the file the problem must name
  // It is searched for as plain text, not as a pattern, so brackets and dots stand for themselves.
  const char* says;  // part of the problem line
};

// GoogleTest finds this function by the type of its argument. Without it a parameter would be
// printed as the raw bytes of the struct.
void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

// The fixture holds nothing; the five instantiations below feed their tables to the one test body.
class BrokenTree : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenTree, IsCaughtWithTheFileNamed) {
  const Breakage& b = GetParam();
  // Each test has its own copy, removed at the end of the test, so breakages never add up and the
  // tests can run in any order.
  const TreeCopy copy(generated_data_tree());
  b.apply(copy);
  // Running one check alone proves that this check catches the breakage, and not another one that
  // happens to meet the same file.
  const Findings findings = validate_data_tree(copy.root(), {b.check});
  const auto& problems = findings.problems();
  // One breakage may bring several problems, so the others are ignored. File and text must fit the
  // same problem: the right words about another file do not count.
  const bool caught = std::any_of(problems.begin(), problems.end(), [&](const Problem& p) {
    return p.file == b.file && problem_line(p).find(b.says) != std::string::npos;
  });
  EXPECT_TRUE(caught) << "expected " << b.file << ": ..." << b.says << "...\ngot:\n" << all_lines(findings);
}

// Record numbers count from 1 and array indices from 0. The cut of 100 bytes leaves 68 over after
// the last whole 168-byte record. In check_value_wrong the offset 3 * 168 + 72 = 576 is byte 72 of
// record 4, and XOR with 1 changes it whatever it held. Record 1 holds key 83 and its computer's
// fleet key 84, so giving record 2 either one brings a different clash. campaign_missions[1] is
// reported as campaign mission 2: key 99 names nothing, while key 83 names a mission, but one of
// another nation.
const Breakage kCatalogueBreakages[] = {
    {"catalogue_deleted", "scenarios", [](const TreeCopy& t) { t.remove(kCatalogue); }, kCatalogue, "is missing"},
    {"catalogue_truncated", "scenarios",
     [](const TreeCopy& t) { edit_bytes(t, kCatalogue, [](auto& b) { b.resize(b.size() - 100); }); }, kCatalogue,
     "not a whole number of 168-byte"},
    {"record_misnumbered", "scenarios", [](const TreeCopy& t) { edit_record(t, 6, [](auto& r) { r.number = 5; }); },
     kCatalogue, "record 6 is numbered 5; the catalogue is damaged"},
    {"check_value_wrong", "scenarios",
     [](const TreeCopy& t) { edit_bytes(t, kCatalogue, [](auto& b) { b[3 * 168 + 72] ^= 1; }); }, kCatalogue,
     "record 4 does not match its check values"},
    {"key_shared", "scenarios", [](const TreeCopy& t) { edit_record(t, 2, [](auto& r) { r.key = 83; }); }, kCatalogue,
     "has key 83 like record 1"},
    {"fleet_key_taken", "scenarios", [](const TreeCopy& t) { edit_record(t, 2, [](auto& r) { r.key = 84; }); },
     kCatalogue, "uses key 84 for the computer's fleet"},
    {"kind_unknown", "scenarios", [](const TreeCopy& t) { edit_record(t, 3, [](auto& r) { r.kind = 7; }); }, kCatalogue,
     "has kind 7"},
    {"texture_row_outside", "scenarios",
     [](const TreeCopy& t) { edit_record(t, 3, [](auto& r) { r.texture_row = 9; }); }, kCatalogue,
     "texture row 9 is outside 1..8"},
    {"campaign_names_nothing", "scenarios",
     [](const TreeCopy& t) { edit_record(t, 50, [](auto& r) { r.campaign_missions[1] = 99; }); }, kCatalogue,
     "campaign mission 2 (key 99) names no mission"},
    {"campaign_of_another_nation", "scenarios",
     [](const TreeCopy& t) { edit_record(t, 50, [](auto& r) { r.campaign_missions[1] = 83; }); }, kCatalogue,
     "not the campaign's 1"},
    {"map_file_deleted", "scenarios", [](const TreeCopy& t) { t.remove("BAZE/ZEM/F361_OST.TXT"); },
     "BAZE/ZEM/F361_OST.TXT", "is missing; it is the map of record 1 \"PRINCE OF WALES\""},
};
// The last argument puts the row's name in place of its index, so a single case can be picked by a
// filter and keeps its name when rows are added above it.
INSTANTIATE_TEST_SUITE_P(Catalogue, BrokenTree, ::testing::ValuesIn(kCatalogueBreakages),
                         [](const auto& info) { return std::string(info.param.name); });

// Map 220 is record 8's (ORANGE PORTS, conquer the ports, 24 x 24), map 311
// record 7's (AZORES TRANSPORT, escort to port 2), map 361 record 1's.
constexpr char kOrangeMap[] = "BAZE/ZEM/F220_OST.TXT";
constexpr char kAzoresMap[] = "BAZE/ZEM/F311_OST.TXT";
// The fleet table uses this map for problems that show up in the fleets but are reported against
// the map, such as aircraft with no port.
constexpr char kWalesMap[] = "BAZE/ZEM/F361_OST.TXT";

// The problem must name the file where the check places it, which need not be the file that was
// edited: fixed_placement_on_a_port and escort_port_missing change the catalogue, yet the expected
// file is the map.
const Breakage kMapBreakages[] = {
    {"port_off_the_map", "maps",
     [](const TreeCopy& t) {
       edit_line(t, kOrangeMap, [](Words& w) { return is_object(w, 2) && (w[2] = "30", true); });
     },
     kOrangeMap, "port square (30, 8) is outside the 24 x 24 map; the map is not loaded: bring"},
    {"word_in_the_header", "maps",
     [](const TreeCopy& t) { edit_line(t, kOrangeMap, [](Words& w) { return w[1] = "24x", true; }); }, kOrangeMap,
     "\"24x\" is not a whole number"},
    {"size_without_minimap_scale", "maps",
     [](const TreeCopy& t) { edit_line(t, kOrangeMap, [](Words& w) { return w[0] = "40", true; }); }, kOrangeMap,
     "larger side 40 has no minimap scale"},
    {"zone_not_linked_back", "maps",
     [](const TreeCopy& t) {
       // begin() + 4 up to begin() + 9 covers the five link words, so zone 5 loses its links while
       // zone 6 still lists zone 5.
       edit_line(t, kOrangeMap,
                 [](Words& w) { return is_zone_line(w, 5) && (std::fill(w.begin() + 4, w.begin() + 9, "0"), true); });
     },
     kOrangeMap, "zone 6 links to zone 5 but not back"},
    {"harbour_link_first", "maps",
     [](const TreeCopy& t) {
       // Words 4 and 6 are the first and third links. Zone 9, the harbour zone that
       // port_without_harbour changes below, comes to stand before zone 5.
       edit_line(t, kOrangeMap, [](Words& w) { return is_zone_line(w, 6) && (w[4] = "9", w[6] = "5", true); });
     },
     kOrangeMap, "groups draw only among the first"},
    {"zones_out_of_order", "maps",
     [](const TreeCopy& t) {
       // Two lines have to change together here, which edit_line() cannot do.
       edit_lines(t, kOrangeMap, [](std::vector<Words>& lines) {
         const auto at = [&](int z) {
           return std::find_if(lines.begin(), lines.end(), [&](const Words& w) { return is_zone_line(w, z); });
         };
         // Both zones must be on the map, since the iterators are dereferenced unchecked. After
         // the swap the list ends with 11 although 12 is the highest number.
         std::iter_swap(at(11), at(12));
       });
     },
     kOrangeMap, "the zone list ends with zone 11, not with its highest, 12"},
    {"port_without_harbour", "maps",
     [](const TreeCopy& t) {
       edit_line(t, kOrangeMap, [](Words& w) { return is_zone_line(w, 9) && (w[10] = "0", true); });
     },
     kOrangeMap, "port 1 at (13,8) lies in no harbour zone"},
    {"no_enemy_major_port", "maps",
     [](const TreeCopy& t) {
       // Every object of kind 2 has to go, as a single one left would still satisfy the mission;
       // edit_line() would stop after the first.
       edit_lines(t, kOrangeMap, [](std::vector<Words>& lines) {
         for (Words& w : lines)
           if (is_object(w, 2)) w[1] = "4";
       });
     },
     kOrangeMap, "record 8 \"ORANGE PORTS\": its mission is to conquer the enemy's major ports, and the map has none"},
    {"no_home_zone", "maps",
     [](const TreeCopy& t) {
       edit_line(t, kOrangeMap, [](Words& w) { return is_zone_line(w, 1) && (w[9] = "0", true); });
     },
     kOrangeMap, "the player's nation 1 has no home zone"},
    {"fixed_placement_on_a_port", "maps",
     [](const TreeCopy& t) { edit_record(t, 8, [](auto& r) {
                               // The values are type, x and y. (13,8) is the square of port 1, the
                               // same one port_without_harbour reports, so it cannot be open sea.
                               r.fixed_placements[1] = {46, 13, 8};
                             }); }, kOrangeMap,
     "the fixed placement of type 46 at (13,8) is not open sea"},
    {"escort_port_missing", "maps",
     [](const TreeCopy& t) { edit_record(t, 7, [](auto& r) { r.victory1.escort_port = 30; }); }, kAzoresMap,
     "the escort goes to port 30"},
    {"escort_port_unnamed", "maps",
     [](const TreeCopy& t) {
       edit_lines(t, kAzoresMap, [](std::vector<Words>& lines) {
         // Lines starting with 1 also include the line of zone 1, so word 1 must be a number on
         // these too, or std::stoi throws. Removing the objects of kinds above 100 takes the port
         // names away and leaves the ports.
         std::erase_if(lines, [](const Words& w) { return w.size() >= 4 && w[0] == "1" && std::stoi(w[1]) > 100; });
       });
     },
     kAzoresMap, "port 2 is named only up to port 0"},
};
INSTANTIATE_TEST_SUITE_P(Maps, BrokenTree, ::testing::ValuesIn(kMapBreakages),
                         [](const auto& info) { return std::string(info.param.name); });

// Record 1 (PRINCE OF WALES): fleets 83 and 84, a goal of one type 66, two
// computer fighters, fixed placements of types 53 and 40.
const Breakage kFleetBreakages[] = {
    {"record_dropped", "fleets",
     [](const TreeCopy& t) {
       edit_lines(t, kFleets, [](std::vector<Words>& lines) {
         const auto key =
             std::find_if(lines.begin(), lines.end(), [](const Words& w) { return !w.empty() && w[0] == "84"; });
         // The key line and its line of numbers go together; a lone line of numbers would upset
         // the reading of the records after it. Key 84 must be present, because the iterator is
         // used unchecked.
         lines.erase(key, key + 2);
       });
     },
     kFleets, "the computer's fleet (key 84) of record 1 \"PRINCE OF WALES\": is missing"},
    {"record_cut_short", "fleets", [](const TreeCopy& t) { edit_fleet(t, 84, [](Words& w) { w.resize(40); }); },
     kFleets, "the record of key 84 holds something that is not a whole number"},
    {"group_too_big", "fleets", [](const TreeCopy& t) { edit_fleet(t, 83, [](Words& w) { w[2] = "4"; }); }, kFleets,
     "group 1 holds 6 units"},
    {"type_unknown", "fleets", [](const TreeCopy& t) { edit_fleet(t, 83, [](Words& w) { w[1] = "47"; }); }, kFleets,
     "group 1 names type 47, which the game does not know"},
    {"goal_type_absent", "fleets",
     [](const TreeCopy& t) {
       // Each word equal to 66 is changed, wherever it stands, so no ship of the goal's type is
       // left while the number of words stays the same.
       edit_fleet(t, 84, [](Words& w) { std::replace(w.begin(), w.end(), std::string("66"), std::string("63")); });
     },
     kFleets, "the mission asks to sink 1 of type 66, the fleet surely holds 0"},
    {"campaign_may_upgrade_the_goal", "fleets",  // record 18, in a campaign: sink 5 fighters (80)
     [](const TreeCopy& t) { edit_fleet(t, 41, [](Words& w) { w = fleet_of(6, 80, 1); }); }, kFleets,
     "the mission asks to sink 5 of type 80, the fleet surely holds 0"},
    {"escorted_type_absent", "fleets",
     [](const TreeCopy& t) {
       // The search starts after the ignored first word. Counts of 3 turn into 2 along with the
       // type, which does no harm since the fleet need only hold no type 3.
       edit_fleet(t, 90, [](Words& w) { std::replace(w.begin() + 1, w.end(), std::string("3"), std::string("2")); });
     },
     kFleets, "a major victory asks for 4 escorted ships of type 3, the fleet holds 0"},
    {"deployment_class_without_group", "fleets",
     [](const TreeCopy& t) { edit_record(t, 1, [](auto& r) { r.deployment_class1 = 170; }); }, kFleets,
     "deployment class 170 (types 70..79) names no group"},
    {"fixed_type_absent", "fleets",
     [](const TreeCopy& t) { edit_record(t, 1, [](auto& r) { r.fixed_placements[0].type = 73; }); }, kFleets,
     "places 1 units of type 73 on fixed squares, the fleet holds 0"},
    {"named_ship_absent", "fleets",
     [](const TreeCopy& t) { edit_record(t, 1, [](auto& r) { r.named_ship1_type = 176; }); }, kFleets,
     "holds no ship of type 76 to bear the name \"PRINCE OF WALES\""},
    {"aircraft_without_a_port", "fleets",
     [](const TreeCopy& t) {
       edit_lines(t, kWalesMap, [](std::vector<Words>& lines) {
         // Kinds 2 and 4 become 1 and 3, so the ports stay on their squares but none is left to
         // the computer. Changing kind 2 alone would leave it the ports of kind 4.
         for (Words& w : lines)
           if (is_object(w, 2) || is_object(w, 4)) w[1] = w[1] == "2" ? "1" : "3";
       });
     },
     kWalesMap, "the computer has 2 aircraft and holds no port to base them"},
    {"guns_without_land", "fleets", [](const TreeCopy& t) { edit_record(t, 22, [](auto& r) { r.port_guns = 4900; }); },
     "BAZE/ZEM/F360_OST.TXT", "land squares within 3, the computer bases"},
    {"guns_past_the_slots", "fleets",
     [](const TreeCopy& t) { edit_record(t, 22, [](auto& r) { r.port_guns = 4900; }); }, kFleets,
     "past the 100 slots of the side"},
    {"home_zone_overcrowded", "dry runs",
     [](const TreeCopy& t) { edit_fleet(t, 84, [](Words& w) { w = fleet_of(20, 63, 4); }); }, kWalesMap,
     "record 1 \"PRINCE OF WALES\" set up at CADET, CAPTAIN, ADMIRAL: side 2, type 63: "},
};
// Two rows make the same edit, 4900 port guns in record 22, because it must bring two problems:
// too little land, named on the map, and too many units, named on the fleets.
// home_zone_overcrowded runs the "dry runs" check, as its crowding shows only when the game is set
// up.
INSTANTIATE_TEST_SUITE_P(Fleets, BrokenTree, ::testing::ValuesIn(kFleetBreakages),
                         [](const auto& info) { return std::string(info.param.name); });

// Fixed-width lines of a name file: a 4-character number, then 16-character names.
void edit_name_field(const TreeCopy& t, int line, int field, const std::string& name) {
  // line counts from 1 and field from 0. name must be 16 characters long, padded with blanks, or
  // the fields after it on the line would shift.
  std::string text = t.text("BAZE/IME/F30_NUSA.TXT");
  std::size_t at = 0;
  // Steps over line - 1 line ends. The file must have that many, since a failed search gives npos
  // and npos + 1 is 0, the start of the file.
  for (int k = 1; k < line; ++k) at = text.find('\n', at) + 1;
  text.replace(at + 4 + 16 * static_cast<std::size_t>(field), 16, name);
  t.write_text("BAZE/IME/F30_NUSA.TXT", text);
}

const Breakage kTextBreakages[] = {
    {"name_file_cut", "ship names",
     [](const TreeCopy& t) { edit_bytes(t, "BAZE/IME/F30_NJAP.TXT", [](auto& b) { b.resize(b.size() / 2); }); },
     "BAZE/IME/F30_NJAP.TXT", "sections of ship names are missing or hold blank names, the first section 53 (types 53, 54); the file is cut short"},
    {"name_twice", "ship names", [](const TreeCopy& t) { edit_name_field(t, 2, 1, "LST-325         "); },
     "BAZE/IME/F30_NUSA.TXT", "section 2, name 2 \"LST-325\" is in the section twice"},
    {"name_blank", "ship names", [](const TreeCopy& t) { edit_name_field(t, 2, 4, std::string(16, ' ')); },
     "BAZE/IME/F30_NUSA.TXT", "1 of its 25 sections of ship names is missing or holds blank names, the first section 2 (types 2)"},
    {"name_too_long", "ship names", [](const TreeCopy& t) { edit_name_field(t, 3, 0, "ABCDEFGHIJKLMNOP"); },
     "BAZE/IME/F30_NUSA.TXT", "section 2, name 6 \"ABCDEFGHIJKLMNOP\" is longer than 15"},
    {"rank_dropped", "ranks",
     [](const TreeCopy& t) {
       // The lambda reads w[0] without a test, so the rank file must hold no blank line.
       edit_lines(t, "BAZE/RANK/3RANK.TXT",
                  [](auto& lines) { std::erase_if(lines, [](const Words& w) { return w[0] == "28"; }); });
     },
     "BAZE/RANK/3RANK.TXT", "ranks 28 have no name"},
    {"score_table_short", "score tables",
     [](const TreeCopy& t) { edit_bytes(t, "BAZE/SK2.OBJ", [](auto& b) { b.resize(700); }); }, "BAZE/SK2.OBJ",
     "700 bytes, and a hall of fame table is 15 places of 52"},
    {"score_table_random", "score tables",
     [](const TreeCopy& t) {
       // The size stays as it was, so the table passes the check of its length and is judged by
       // its content.
       edit_bytes(t, "BAZE/SK1.OBJ", [](auto& b) {
         // A fixed formula gives the same bytes on every run, so the expected line can quote a
         // value: byte 44 becomes 44 * 37 + 11 = 1639, which is 103 modulo 256.
         for (std::size_t k = 0; k < b.size(); ++k) b[k] = static_cast<std::uint8_t>(k * 37 + 11);
       });
     },
     "BAZE/SK1.OBJ", "place 1 holds game type 103 in table 1; the table is damaged"},
    {"level_panel_unknown", "texts",
     [](const TreeCopy& t) { t.write_text("BAZE/LEVEL.TXT", t.text("BAZE/LEVEL.TXT") + "4 1 1 63\n"); },
     "BAZE/LEVEL.TXT", "unit icon for panel 4"},
    {"level_ship_below_the_panel", "texts",
     [](const TreeCopy& t) { t.write_text("BAZE/LEVEL.TXT", t.text("BAZE/LEVEL.TXT") + "1 1 5 63\n"); },
     "BAZE/LEVEL.TXT", "the icon's cell lies outside the 5 x 5 panel"},
    {"level_type_unknown", "texts",
     [](const TreeCopy& t) { t.write_text("BAZE/LEVEL.TXT", t.text("BAZE/LEVEL.TXT") + "2 1 1 47\n"); },
     "BAZE/LEVEL.TXT", "type 47 is not in the type catalogue"},
    {"level_insignia_outside", "texts",
     [](const TreeCopy& t) { t.write_text("BAZE/LEVEL.TXT", t.text("BAZE/LEVEL.TXT") + "13 200 100 3\n"); },
     "BAZE/LEVEL.TXT", "reaches outside its panel"},
    {"level_line_garbled", "texts",
     [](const TreeCopy& t) { t.write_text("BAZE/LEVEL.TXT", t.text("BAZE/LEVEL.TXT") + "1 1 x 3\n"); },
     "BAZE/LEVEL.TXT", "line 47: not four whole numbers of 0..255"},
    {"level_file_empty", "texts", [](const TreeCopy& t) { t.write_text("BAZE/LEVEL.TXT", "\n"); }, "BAZE/LEVEL.TXT",
     "the level illustration holds no entries"},
    {"side_text_cut", "texts",
     [](const TreeCopy& t) { edit_bytes(t, "BAZE/TXT/USA.TXT", [](auto& b) { b.resize(b.size() / 2); }); },
     "BAZE/TXT/USA.TXT", "the side text ends inside a line: the file is cut short"},
    {"side_text_not_text", "texts",
     [](const TreeCopy& t) { t.write("BAZE/TXT/JAP.TXT", t.bytes("EFF/POTOP.WAV")); }, "BAZE/TXT/JAP.TXT",
     "the side text holds"},
    {"help_page_cut", "texts",
     [](const TreeCopy& t) { edit_bytes(t, "help/help.htm", [](auto& b) { b.resize(b.size() - 8); }); },
     "help/help.htm", "does not end with </html>: the file is cut short"},
    {"side_text_deleted", "texts", [](const TreeCopy& t) { t.remove("BAZE/TXT/GB.TXT"); }, "BAZE/TXT/GB.TXT",
     "the side text is missing"},
    {"help_page_empty", "texts", [](const TreeCopy& t) { t.write_text("help/help.htm", "\n"); }, "help/help.htm",
     "the help page is empty"},
};
INSTANTIATE_TEST_SUITE_P(Texts, BrokenTree, ::testing::ValuesIn(kTextBreakages),
                         [](const auto& info) { return std::string(info.param.name); });

// Byte 11 of a wave file is the last letter of "WAVE", and byte 20 the low byte of the format tag,
// where 1 means PCM. Cutting a file leaves the sizes in its header as they were, so they count
// more than is there. mission_picture_resized stores BMP data under a .JPG name and still expects
// its size to be reported, so the content and not the name decides how it is read.
const Breakage kSoundAndPictureBreakages[] = {
    {"wave_header_corrupt", "effects",
     [](const TreeCopy& t) { edit_bytes(t, "EFF/POTOP.WAV", [](auto& b) { b[11] = 'X'; }); }, "EFF/POTOP.WAV",
     "not a RIFF/WAVE file"},
    {"wave_not_pcm", "effects", [](const TreeCopy& t) { edit_bytes(t, "EFF/SIR10.WAV", [](auto& b) { b[20] = 3; }); },
     "EFF/SIR10.WAV", "the samples are not PCM (format 3)"},
    {"wave_cut_short", "effects",
     [](const TreeCopy& t) { edit_bytes(t, "EFF/BUM_DE.WAV", [](auto& b) { b.resize(1000); }); }, "EFF/BUM_DE.WAV",
     "counts more bytes than the file holds"},
    {"wave_deleted", "effects", [](const TreeCopy& t) { t.remove("EFF/1CLICK.wav"); }, "EFF/1CLICK.wav", "is missing"},
    {"sheet_shrunk", "graphics set",
     [](const TreeCopy& t) {
       // A readable picture of the wrong size, so that the size is reported and not a failure to
       // read.
       t.write("BMP/MR_POZ.BMP", platform::encode_bmp({100, 42}));
     },
     "BMP/MR_POZ.BMP", "is 100 x 42 pixels, too small for its tile"},
    {"sheet_deleted", "graphics set", [](const TreeCopy& t) { t.remove("BMP/MR_SIM.BMP"); }, "BMP/MR_SIM.BMP",
     "is missing or cannot be read"},
    {"unit_corner_painted", "graphics set",
     [](const TreeCopy& t) {
       // Cells are 43 pixels apart, so the point (127, 172) lies in column 2, row 4, at pixel 41
       // of the cell's top line, its right corner. One pixel is enough to be reported.
       edit_picture(t, "BMP/MR_OBJ.BMP", [](auto& p) { p.set(43 * 2 + 41, 43 * 4, 0xFF000000u); });
     },
     "BMP/MR_OBJ.BMP", "unit picture row 4, headings 2: a corner is not pure white"},
    {"texture_rows_missing", "graphics set",
     [](const TreeCopy& t) {
       // Keeps the top 3 * 43 = 129 lines. Texture rows count from 1, so rows 1 to 3 remain and
       // row 4 is the first one missing.
       edit_picture(t, "BMP/MR_TEX.BMP", [](auto& p) {
         platform::Bitmap top(p.width(), 43 * 3);
         for (int y = 0; y < top.height(); ++y) std::copy_n(p.row(y), p.width(), top.row(y));
         p = top;
       });
     },
     "BMP/MR_TEX.BMP", "texture row 4: is"},
    {"picture_code_deleted", "pictures", [](const TreeCopy& t) { t.remove("BMP/1/G105.JPG"); }, "BMP/1/G105.JPG",
     "is missing"},
    {"jpeg_cut_short", "pictures",
     [](const TreeCopy& t) { edit_bytes(t, "BMP/MENI/LEX.JPG", [](auto& b) { b.resize(200); }); }, "BMP/MENI/LEX.JPG",
     "Premature end of JPEG file"},
    {"medal_sheet_small", "pictures",
     [](const TreeCopy& t) {
       t.write("BMP/MR_MED.BMP", platform::encode_bmp({100, 100}));
     },
     "BMP/MR_MED.BMP", "is 100 x 100 pixels, and its screen is laid out for 220 x 410"},
    {"mission_picture_resized", "pictures",
     [](const TreeCopy& t) { t.write("BMP/1/U110.JPG", platform::encode_bmp({320, 220})); }, "BMP/1/U110.JPG",
     "is 320 x 220 pixels, and its screen is laid out for 640 x 440"},
};
INSTANTIATE_TEST_SUITE_P(SoundsAndPictures, BrokenTree, ::testing::ValuesIn(kSoundAndPictureBreakages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thalvane::validate
