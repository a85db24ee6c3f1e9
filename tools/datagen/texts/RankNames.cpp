// The navies' rank ladders, from fleet admiral down to the newest recruit.
#include "datagen/texts/RankNames.h"

#include <array>
#include <cassert>
#include <cstdio>

namespace thalvane::datagen {

namespace {

using Ladder = std::array<RankTitle, kRankCount>;

// A title's place in the array is its rank: index 0 is rank 1 and index 27 is rank 28, so moving
// an entry renumbers it. Too many entries fail to compile, but a missing one leaves an empty title
// at the end. "Rear Admiral Upper Half" fills all 23 characters of the name field, and "Petty
// Off." is cut short to fit the same limit.
constexpr Ladder kUnitedStates = {{
    {"FADM", "Fleet Admiral"}, {"ADM", "Admiral"}, {"VADM", "Vice Admiral"},
    {"RADM", "Rear Admiral Upper Half"}, {"RDML", "Rear Admiral Lower Half"}, {"COMO", "Commodore"},
    {"CAPT", "Captain"}, {"CDR", "Commander"}, {"LCDR", "Lieutenant Commander"}, {"LT", "Lieutenant"},
    {"LTJG", "Lieutenant Junior Grade"}, {"ENS", "Ensign"}, {"CWO", "Chief Warrant Officer"},
    {"WO", "Warrant Officer"}, {"MID1", "Midshipman 1st Class"}, {"MID2", "Midshipman 2nd Class"},
    {"MID3", "Midshipman 3rd Class"}, {"MID4", "Midshipman 4th Class"}, {"MCPO", "Master Chief Petty Off."},
    {"SCPO", "Senior Chief Petty Off."}, {"CPO", "Chief Petty Officer"}, {"PO1", "Petty Officer 1st Class"},
    {"PO2", "Petty Officer 2nd Class"}, {"PO3", "Petty Officer 3rd Class"}, {"S1c", "Seaman First Class"},
    {"S2c", "Seaman Second Class"}, {"AS", "Apprentice Seaman"}, {"SR", "Seaman Recruit"},
}};

// Umlauts are spelled ae, oe and ue, so that each letter is one byte and the byte counts used for
// checking and padding are also column counts.
constexpr Ladder kGermany = {{
    {"GrAdm", "Grossadmiral"}, {"GAdm", "Generaladmiral"}, {"Adm", "Admiral"}, {"VAdm", "Vizeadmiral"},
    {"KAdm", "Konteradmiral"}, {"Kom", "Kommodore"}, {"KzS", "Kapitaen zur See"}, {"FKpt", "Fregattenkapitaen"},
    {"KKpt", "Korvettenkapitaen"}, {"KptLt", "Kapitaenleutnant"}, {"OLzS", "Oberleutnant zur See"},
    {"LzS", "Leutnant zur See"}, {"OFzS", "Oberfaehnrich zur See"}, {"FzS", "Faehnrich zur See"},
    {"SKdt", "Seekadett"}, {"OAnw", "Offiziersanwaerter"}, {"StOBm", "Stabsoberbootsmann"},
    {"OBm", "Oberbootsmann"}, {"StBm", "Stabsbootsmann"}, {"Bm", "Bootsmann"}, {"OMt", "Obermaat"},
    {"Maat", "Maat"}, {"MSOG", "Matrosenstabsobergefr."}, {"MSG", "Matrosenstabsgefreiter"},
    {"MHG", "Matrosenhauptgefreiter"}, {"MOG", "Matrosenobergefreiter"}, {"MG", "Matrosengefreiter"},
    {"Matr", "Matrose"},
}};

// The digits in Cdre1 and Cdre2, and in Boy1 and Boy2, keep two classes of one title apart within
// five characters.
constexpr Ladder kGreatBritain = {{
    {"AF", "Admiral of the Fleet"}, {"Adm", "Admiral"}, {"VAdm", "Vice-Admiral"}, {"RAdm", "Rear-Admiral"},
    {"Cdre1", "Commodore First Class"}, {"Cdre2", "Commodore Second Class"}, {"Capt", "Captain"},
    {"Cdr", "Commander"}, {"LtCdr", "Lieutenant-Commander"}, {"Lt", "Lieutenant"}, {"SLt", "Sub-Lieutenant"},
    {"ASLt", "Acting Sub-Lieutenant"}, {"CGnr", "Commissioned Gunner"}, {"CBosn", "Commissioned Boatswain"},
    {"ChGnr", "Chief Gunner"}, {"Gnr", "Gunner"}, {"Bosn", "Boatswain"}, {"Mid", "Midshipman"},
    {"Cdt", "Naval Cadet"}, {"MAA", "Master-at-Arms"}, {"CPO", "Chief Petty Officer"}, {"PO", "Petty Officer"},
    {"APO", "Acting Petty Officer"}, {"LS", "Leading Seaman"}, {"AB", "Able Seaman"}, {"OS", "Ordinary Seaman"},
    {"Boy1", "Boy First Class"}, {"Boy2", "Boy Second Class"},
}};

// An abbreviation has meaning only within its own ladder: Capt is rank 5 here, where no commodore
// stands above it, but rank 7 in the British list.
constexpr Ladder kJapan = {{
    {"MAdm", "Gensui Kaigun-taisho"}, {"Adm", "Kaigun-taisho"}, {"VAdm", "Kaigun-chujo"},
    {"RAdm", "Kaigun-shosho"}, {"Capt", "Kaigun-daisa"}, {"Cdr", "Kaigun-chusa"}, {"LCdr", "Kaigun-shosa"},
    {"Lt", "Kaigun-dai-i"}, {"LtJG", "Kaigun-chu-i"}, {"Ens", "Kaigun-sho-i"}, {"SLt", "Tokumu-dai-i"},
    {"SLtJG", "Tokumu-chu-i"}, {"SEns", "Tokumu-sho-i"}, {"WO", "Kaigun-heisocho"}, {"Mid", "Shoi-kohosei"},
    {"Cdt", "Heigakko-seito"}, {"RCdt", "Yobi-gakusei"}, {"CPO", "Joto-heiso"}, {"PO1", "Itto-heiso"},
    {"PO2", "Nito-heiso"}, {"PO3", "Santo-heiso"}, {"LS", "Heicho"}, {"SS", "Joto-suihei"},
    {"S1", "Itto-suihei"}, {"S2", "Nito-suihei"}, {"S3", "Santo-suihei"}, {"FT", "Yokaren-renshusei"},
    {"S4", "Yonto-suihei"},
}};

// The order sets the nation numbers, and through them the file names: index 0 is nation 1 and ends
// up in 1RANK.TXT.
constexpr const Ladder* kLadders[] = {&kUnitedStates, &kGermany, &kGreatBritain, &kJapan};

// text padded with blanks to width.
std::string field(std::string_view text, std::size_t width) {
  std::string out(text);
  // resize cuts as well as pads, so callers check the length before they pass text in.
  out.resize(width, ' ');
  return out;
}

}  // namespace

std::span<const RankTitle, kRankCount> rank_ladder(int nation) {
  assert(nation >= 1 && nation <= 4);
  // The span points into the constant tables, so it stays valid for the whole run and nothing is
  // copied.
  return *kLadders[nation - 1];
}

std::string rank_file_text(std::span<const RankTitle, kRankCount> ladder) {
  std::string text;
  for (int rank = 1; rank <= kRankCount; ++rank) {
    const RankTitle& title = ladder[static_cast<std::size_t>(rank - 1)];
    // The abbreviation limit is 5, not 6, because the field's first character is the blank after
    // the number.
    assert(title.abbreviation.size() <= 5 && title.name.size() <= 23);
    char number[8];
    std::snprintf(number, sizeof number, "%4d", rank);
    // Each line is 4 + 6 + 23 = 33 characters before the newline. Rank 7 of the first ladder
    // starts "   7 CAPT Captain", but a five-letter abbreviation touches the name, as in "   1
    // GrAdmGrossadmiral", so the columns, not blanks, separate the fields.
    text += number + field(" " + std::string(title.abbreviation), 6) + field(title.name, 23) + "\n";
  }
  return text;
}

void generate_rank_names(const DataTree& tree) {
  for (int nation = 1; nation <= 4; ++nation)
    tree.write_text("BAZE/RANK/" + std::to_string(nation) + "RANK.TXT", rank_file_text(rank_ladder(nation)));
}

}  // namespace thalvane::datagen
