// The scenario catalogue: the file, each record on its own, and the keys
// and campaign lists that tie records together.
#include <map>

#include "app/validate/Checks_local.h"
#include "app/validate/RecordMap.h"
#include "world/MapLoad.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioQueries.h"

namespace thalvane::validate {

namespace {

// Looks at the catalogue in three passes: each record alone, then the keys across all records,
// then the map files they name. run() stops before the first pass when the catalogue has a read
// error, since the passes all work on its records. In the first pass the kind of a record decides
// its path: a campaign has its mission list followed through the keys, a played record has its
// fields held to their ranges, and any other kind is itself the finding.
constexpr int kTextureRows = 8;        // rows of MR_TEX.BMP
constexpr int kCampaignMissions = 15;  // places of the medal grid and the campaign's hall of fame entry

// Keeps references to the tree, its record list and the findings, so it must not outlive them.
// check_scenario_catalogue builds it as a temporary that lives just until run() returns.
class CatalogueCheck {
 public:
  CatalogueCheck(const Tree& tree, Findings& findings)
      : tree_(tree), findings_(findings), file_(tree.name_of(kScenarioFileName)), records_(tree.records()) {}

  void run();

 private:
  void problem(const ScenarioRecord& r, const std::string& what, const std::string& fix) {
    findings_.problem(file_, record_label(r) + ": " + what, fix);
  }
  void check_record(const ScenarioRecord& r);
  void check_played(const ScenarioRecord& r);
  void check_campaign(const ScenarioRecord& r);
  void check_keys();
  void check_map_files();

  const Tree& tree_;
  Findings& findings_;
  std::string file_;
  const std::vector<ScenarioRecord>& records_;
};

void CatalogueCheck::run() {
  if (!tree_.catalogue_error().empty()) {
    findings_.problem(file_, tree_.catalogue_error(),
                      "write the catalogue again with the data generator (76 records of 168 bytes with their check values)");
    return;
  }
  // A wrong count does not end the run: the records that are there still go through all passes.
  if (records_.size() != static_cast<std::size_t>(kScenarioCount)) {
    findings_.problem(
        file_,
        "holds " + std::to_string(records_.size()) + " records, the game lists " + std::to_string(kScenarioCount),
        "write all " + std::to_string(kScenarioCount) + " records of the catalogue");
  }
  for (const ScenarioRecord& r : records_) check_record(r);
  check_keys();
  check_map_files();
  findings_.checked("scenario records", static_cast<int>(records_.size()));
}

// The reader has refused a catalogue whose records are not numbered by
// their positions or do not match their check values.
void CatalogueCheck::check_record(const ScenarioRecord& r) {
  // No return here: a wrong nation is reported and the record goes on, so one record can gather
  // several findings.
  if (r.player_nation < NATION_USA || r.player_nation > NATION_JAPAN) {
    problem(r, "player nation " + std::to_string(r.player_nation) + " is none of 1..4",
            "set 1 USA, 2 Germany, 3 Britain or 4 Japan");
  }
  // A campaign leaves before check_played, so its computer nation, texture row, mission type and
  // gun class are not tested.
  if (r.kind == GAME_CAMPAIGN) return check_campaign(r);
  if (!is_played(r)) {
    return problem(r, "has kind " + std::to_string(r.kind), "set kind 1 (death match), 2 (mission) or 3 (campaign)");
  }
  check_played(r);
}

void CatalogueCheck::check_played(const ScenarioRecord& r) {
  if (r.computer_nation < NATION_USA || r.computer_nation > NATION_JAPAN) {
    problem(r, "computer nation " + std::to_string(r.computer_nation) + " is none of 1..4",
            "set 1 USA, 2 Germany, 3 Britain or 4 Japan");
  }
  if (r.texture_row < 1 || r.texture_row > kTextureRows) {
    problem(r, "texture row " + std::to_string(r.texture_row) + " is outside 1.." + std::to_string(kTextureRows),
            "choose one of the 8 rows of BMP/MR_TEX.BMP");
  }
  if (r.victory1.mission_type < MISSION_CONQUER_PORTS || r.victory1.mission_type > MISSION_SINK_TRANSPORTS) {
    problem(r, "the player's mission type " + std::to_string(r.victory1.mission_type) + " is none of 1..6",
            "give the mission a goal: 1 ports, 2 defence, 3 sink a type, 4 escort, 5 destroy all, 6 transports");
  }
  if (r.restriction > 4) {
    problem(r, "restriction code " + std::to_string(r.restriction) + " is outside 0..4",
            "use 0 none, 1 no purchases, 2 no submarines, 3 no planes or 4 no carriers or planes");
  }
  // The class matters only where there are guns: with port_guns 0 a class of 0 passes, with guns
  // both 0 and 4 are reported.
  if (r.port_guns != 0 && (r.gun_class < 1 || r.gun_class > 3)) {
    problem(r, "has port guns but gun class " + std::to_string(r.gun_class), "set the heaviest gun class to 1, 2 or 3");
  }
}

void CatalogueCheck::check_campaign(const ScenarioRecord& r) {
  int count = 0;
  for (const std::uint8_t key : r.campaign_missions) {
    // The first 0 ends the list and nothing behind it is read: keys 12, 14, 0, 16 count as two
    // missions.
    if (key == 0) break;
    ++count;
    const int n = number_of_key(records_, key);
    // Record numbers start at 1 and 0 is taken as no match, so number 5 leads to index 4 and an
    // unknown key to a null pointer.
    const ScenarioRecord* mission = n ? &records_[n - 1] : nullptr;
    const std::string entry = "campaign mission " + std::to_string(count) + " (key " + std::to_string(key) + ")";
    // The null test must come first, as is_played reads the record. A key that leads to another
    // campaign is reported here too.
    if (!mission || !is_played(*mission)) {
      problem(r, entry + " names no mission or death match", "list the key of a mission or death match record");
    } else if (mission->player_nation != r.player_nation) {
      problem(r,
              entry + " is " + record_label(*mission) + ", played by nation " + std::to_string(mission->player_nation) +
                  ", not the campaign's " + std::to_string(r.player_nation),
              "list only missions of the campaign's nation");
    }
  }
  if (count == 0) problem(r, "is a campaign without missions", "list its missions' keys, the first 0 ends the list");
  if (count > kCampaignMissions) {
    problem(r, "lists " + std::to_string(count) + " missions", "keep at most 15: the medal grid shows 15");
  }
}

// Missions and death matches find their fleets under key and key + 1 of the
// deployment file, so a played record's key + 1 may be no other played
// record's key.
void CatalogueCheck::check_keys() {
  std::map<int, const ScenarioRecord*> by_key;
  for (const ScenarioRecord& r : records_) {
    // emplace keeps the first holder of a key and leaves it in place on a repeat. Three records
    // with key 9 therefore give two findings, both pointing at the first of them.
    const auto [at, fresh] = by_key.emplace(r.key, &r);
    if (!fresh) {
      problem(r, "has key " + std::to_string(r.key) + " like " + record_label(*at->second),
              "give every record a key of its own");
    }
  }
  // This needs a second loop, because by_key must hold every key first: the record whose key is in
  // the way may stand before or after this one.
  for (const ScenarioRecord& r : records_) {
    const auto next = by_key.find(r.key + 1);
    // A clash needs a played record on both sides: a mission with key 7 passes when key 8 belongs
    // to a campaign, and is reported when key 8 belongs to a death match.
    if (!is_played(r) || next == by_key.end() || !is_played(*next->second)) continue;
    problem(r,
            "uses key " + std::to_string(r.key + 1) + " for the computer's fleet, which is the key of " +
                record_label(*next->second),
            "leave key + 1 free: move one of the two records to another key");
  }
}

void CatalogueCheck::check_map_files() {
  for (const ScenarioRecord& r : records_) {
    // records_by_map leaves out map number 0, so the loop below would never mention such a record.
    if (is_played(r) && r.map_number == 0) problem(r, "names map 0", "give it the number of its map file F<n>_OST.TXT");
  }
  // Going by map rather than by record gives one finding per missing file, with all the records
  // that name it in one line.
  for (const auto& [number, records] : records_by_map(tree_)) {
    if (tree_.exists(map_file_name(number))) continue;
    std::string named_by;
    for (const ScenarioRecord* r : records) named_by += (named_by.empty() ? "" : ", ") + record_label(*r);
    findings_.problem(tree_.name_of(map_file_name(number)), "is missing; it is the map of " + named_by,
                      "generate or add the map file, or give the records an existing map number");
  }
}

}  // namespace

void check_scenario_catalogue(const Tree& tree, Findings& findings) { CatalogueCheck(tree, findings).run(); }

}  // namespace thalvane::validate
