// Each navy's war at sea, 1939-1945: its strategy, its great battles and
// ships, what it did well and where it fell short, and a word to the player
// who takes command.
#include "datagen/texts/SideTexts.h"

#include <string>

namespace thalvane::datagen {

namespace {

// Each array element is one paragraph, the first being the title. The compiler joins neighbouring
// literals, so only a comma ends a paragraph: leaving one out would merge two paragraphs without
// an error. For the same reason every piece that is continued ends in a blank, or the words on
// both sides of the join would run together. The source line breaks have no effect on the output,
// since the lines are wrapped again when the file is written. Text can therefore be edited freely
// without evening out the pieces.
constexpr std::string_view kUnitedStates[] = {
    "UNITED STATES NAVY, 1941-1945",
    "On the morning of 7 December 1941 Japanese carrier aircraft struck the Pacific Fleet at anchor in Pearl "
    "Harbor. Eight battleships were sunk or damaged, but the fleet's carriers were at sea, and the submarine "
    "base, the repair shops and the fuel tanks were left standing. From that morning the war in the Pacific "
    "would be fought around the aircraft carrier.",
    "The first months were a time of retreat. The small Asiatic Fleet was worn down in the Java Sea, and in "
    "the Atlantic the U-boats sank tankers within sight of the American coast. Yet the Navy struck back sooner "
    "than its enemy expected. In May 1942 the Battle of the Coral Sea turned back the invasion force bound for "
    "Port Moresby. A month later, at Midway, codebreakers gave Admiral Nimitz warning of the enemy's plan, and "
    "dive bombers from Enterprise and Yorktown sank four Japanese fleet carriers in a single day.",
    "The long struggle for Guadalcanal followed. In the narrow waters of the Solomons, night after night, "
    "cruisers and destroyers fought an enemy better trained for night combat and armed with a far better "
    "torpedo. Losses were heavy on both sides, and the sound between the islands became known as Ironbottom "
    "Sound. But the Americans held the island, and they learned.",
    "From 1943 the shipyards turned the balance. Essex-class carriers, fast battleships, and hundreds of "
    "destroyers and destroyer escorts joined the fleet, with radar in every ship and the Hellcat fighter on "
    "every deck. Fast carrier task forces ranged across the Central Pacific, island by island: the Gilberts, "
    "the Marshalls, the Marianas. In the Philippine Sea in June 1944 the Japanese naval air arm was all but "
    "destroyed, and in October the Battle of Leyte Gulf, the largest sea battle in history, broke the "
    "Imperial fleet.",
    "Beneath the surface, American submarines waged a campaign of their own. Once their faulty torpedoes had "
    "been put right, boats such as Wahoo, Tang and Barb cut Japan's sea lanes and sank the greater part of its "
    "merchant fleet, starving its industry of oil and steel.",
    "In the Atlantic the Navy escorted convoys to Britain and Russia, hunted U-boats with escort carriers, and "
    "carried armies ashore in North Africa, Sicily, Italy and Normandy. Off Iwo Jima and Okinawa the fleet "
    "stood offshore under the kamikaze attacks and did not withdraw.",
    "The strength of the United States Navy lay in its industry, its carriers, and its skill in keeping a "
    "fleet supplied across thousands of miles of ocean. Its weaknesses were those of a navy that had to learn "
    "in battle: night fighting, torpedoes and the hunting of submarines were all paid for dearly before they "
    "were mastered.",
    "Commander, the fleet is yours. Use your carriers well, keep your destroyers close, and bring your ships "
    "home.",
};

// Names such as Doenitz and Bluecher are written without umlauts, which keeps one byte per
// character; the wrapping below measures bytes, so a multi-byte letter would make a line break
// earlier than its visible length calls for. Quotation marks inside a paragraph are escaped and
// count as one character each.
constexpr std::string_view kGermany[] = {
    "KRIEGSMARINE, 1939-1945",
    "In September 1939 the German navy went to war years before it was ready. Admiral Raeder's Plan Z had "
    "foreseen a balanced fleet of battleships, carriers and cruisers by the middle of the 1940s; instead the "
    "Kriegsmarine faced the Royal Navy with two fast battleships, three armoured \"pocket battleships\", a "
    "handful of cruisers and some fifty U-boats. It could not hope to fight for command of the sea. Its task "
    "was to strike at Britain's trade.",
    "The surface raiders went first. The Admiral Graf Spee sank merchant ships in the South Atlantic until "
    "three British cruisers brought her to action off the River Plate in December 1939; damaged and trapped in "
    "Montevideo, she was scuttled by her own crew. Scharnhorst and Gneisenau sank the carrier Glorious off "
    "Norway and later raided the Atlantic convoy routes, and disguised auxiliary cruisers such as Atlantis and "
    "Pinguin roamed the oceans for months.",
    "The invasion of Norway in April 1940 won the navy bases on the open Atlantic, but at a high price: the "
    "new heavy cruiser Bluecher was sunk by the guns and torpedoes of the Oscarsborg fortress, and ten "
    "destroyers were lost at Narvik. In May 1941 the battleship Bismarck sank the battlecruiser Hood in the "
    "Denmark Strait, only to be hunted down and sunk three days later. Her sister Tirpitz spent the war in "
    "the Norwegian fjords, a threat that tied down much of the British fleet until bombers capsized her in "
    "1944.",
    "The real weapon was the U-boat. Under Admiral Doenitz the boats attacked in wolf packs, gathering on a "
    "convoy by day and striking on the surface at night. Commanders such as Prien, Kretschmer and Schepke "
    "became famous, and in 1942 the boats sank more than six million tons of shipping. But the Allies "
    "answered with radar, long-range aircraft, escort carriers, hunting groups and the breaking of the naval "
    "codes. In May 1943 more than forty boats were lost in a single month, and the Battle of the Atlantic "
    "turned for good.",
    "The navy fought on to the end: E-boats in the Channel, destroyers and minesweepers off Norway and in the "
    "Baltic, and in the last months of the war the rescue across the Baltic of more than a million soldiers "
    "and refugees.",
    "The strengths of the Kriegsmarine were fine ships, bold leadership and the best submarine service of its "
    "day. Its limits were numbers, fuel, air cover, and an enemy who could read its signals.",
    "Commander, your ships will be few. Strike hard, strike where the enemy is weakest, and never fight the "
    "battle he wants.",
};

// The lists need not be equally long: this one has eight elements, the American one nine. Several
// events are told here and in another navy's text, such as the River Plate, Narvik, and the loss
// of the Hood and the Bismarck, so a changed fact has to be checked against the German list too.
constexpr std::string_view kGreatBritain[] = {
    "ROYAL NAVY, 1939-1945",
    "In 1939 the Royal Navy was still the largest navy in the world, and it had to be everywhere at once: in "
    "the North Sea and the Atlantic, in the Mediterranean, and from 1941 in the Indian Ocean and the Far East. "
    "Britain lived by the sea. Its oil, most of its food and every rifle from America came in by ship, and the "
    "navy's first duty was to keep those ships coming.",
    "The war began with losses. The carrier Courageous was torpedoed in the first weeks, and U-47 slipped into "
    "Scapa Flow and sank the battleship Royal Oak at her moorings. But in December 1939 the cruisers Exeter, "
    "Ajax and Achilles drove the Graf Spee into Montevideo, and in the spring of 1940 destroyers under "
    "Captain Warburton-Lee fought their way into Narvik. At Dunkirk, destroyers and hundreds of small craft "
    "brought more than three hundred thousand soldiers home from France.",
    "In the Mediterranean Admiral Cunningham took the offensive. In November 1940 Swordfish biplanes from the "
    "carrier Illustrious crippled the Italian fleet in Taranto harbour, and in March 1941 three Italian "
    "cruisers were sunk at night off Cape Matapan. The fleet kept Malta alive through convoy after convoy and "
    "paid dearly for it off Crete. In the Atlantic the Home Fleet lost the Hood to the Bismarck and then hunted "
    "the German battleship down: a Swordfish torpedo jammed her rudder, and King George V and Rodney finished "
    "her.",
    "The longest battle was the Battle of the Atlantic. Flower-class corvettes, sloops, frigates and "
    "destroyers escorted convoy after convoy through gales and wolf packs. Escort groups such as Captain "
    "Walker's learned to hunt U-boats together, and with radar, escort carriers, long-range aircraft and the "
    "codebreakers of Bletchley Park they won the battle in 1943. Convoys to Russia sailed through Arctic ice "
    "and darkness, and on Boxing Day 1943 the Duke of York sank the Scharnhorst off the North Cape.",
    "The worst day came in the East: in December 1941 Japanese aircraft sank the Prince of Wales and the "
    "Repulse off Malaya, and Singapore fell soon after. By 1945 a British Pacific Fleet of armoured carriers "
    "fought beside the Americans off Okinawa, where kamikazes struck its steel flight decks and the carriers "
    "flew on.",
    "The Royal Navy's strengths were experience, seamanship and a tradition of attack. Its limits were too "
    "many tasks for too few ships, ageing battleships, and a Fleet Air Arm that flew outdated aircraft for too "
    "long.",
    "Commander, the nation looks to you. Guard the convoys, seek out the enemy, and engage him more closely.",
};

// Pearl Harbor, Midway, the Philippine Sea and Leyte Gulf also appear in the American text, and
// the loss of the Prince of Wales and Repulse in the British one. Each side tells them from its
// own view, but the facts must agree.
constexpr std::string_view kJapan[] = {
    "IMPERIAL JAPANESE NAVY, 1941-1945",
    "Japan is an island nation poor in oil, iron and rubber, and in 1941 its navy had to make war on enemies "
    "who owned most of the world's industry. Admiral Yamamoto, who had studied and served in America, knew "
    "that Japan could not win a long war. His answer was a short one: to destroy the American fleet at a blow "
    "and seize the riches of the south before the enemy could recover.",
    "On 7 December 1941 six carriers of the Kido Butai launched their aircraft against Pearl Harbor. In the "
    "weeks that followed Japanese forces swept across the Pacific and Southeast Asia. Naval bombers sank the "
    "British battleships Prince of Wales and Repulse at sea, the Allied squadrons were destroyed in the Java "
    "Sea, and the carrier force raided as far as Darwin and Ceylon. The Zero fighter and the Long Lance "
    "torpedo, whose range no other navy matched, gave Japan a sword of fine steel.",
    "Then came Midway. In June 1942, its codes broken, the fleet sailed into an ambush, and in a few minutes "
    "American dive bombers set Akagi, Kaga and Soryu ablaze; Hiryu followed before nightfall. Four carriers "
    "and many of the finest pilots were lost. In the Solomons the cruisers and destroyers won battle after "
    "battle at night, at Savo Island and Tassafaronga, and the fast destroyers of the \"Tokyo Express\" ran "
    "supplies to Guadalcanal. But the island was lost, and with it ships and airmen Japan could not replace.",
    "American strength now grew beyond reach. In June 1944, in the Battle of the Philippine Sea, Japanese "
    "carrier aircraft were shot down by the hundred, and in October the fleet staked everything at Leyte "
    "Gulf. The giant battleship Musashi was sunk by air attack, and Admiral Kurita's force turned back within "
    "reach of the landing beaches. In the last months kamikaze pilots flew against the Allied fleets, and in "
    "April 1945 the Yamato sailed for Okinawa on a mission from which she was not meant to return.",
    "The submarines of the Imperial Navy were large and well armed: I-19 sank the carrier Wasp with a single "
    "salvo, and I-58 sank the cruiser Indianapolis. Yet they were sent against warships rather than merchant "
    "shipping, while Japan's own convoys, poorly escorted, were destroyed by American submarines.",
    "The strengths of the Imperial Navy were superb training, skill at night fighting, fine torpedoes and, at "
    "the start, the best carrier force in the world. Its limits were industry, radar, the protection of its "
    "sea lanes and the replacement of its lost pilots.",
    "Commander, the fleet awaits your orders. Strike swiftly and surely, for every ship you lose is hard to "
    "replace.",
};

// One paragraph as lines of at most width characters.
std::string wrap(std::string_view paragraph, std::size_t width) {
  // Finished lines collect in text, while line holds the one still being filled. Words are placed
  // greedily: each goes on the current line if it fits, and a line once closed is never reopened.
  std::string text;
  std::string line;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    std::size_t end = paragraph.find(' ', at);
    // The last word has no blank after it, so it runs to the end of the paragraph.
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(at, end - at);
    // The 1 counts the blank that would join the word to the line. With width 9, "the" and "fleet"
    // make 3 + 1 + 5 = 9 and stay together; with width 8 "fleet" starts a new line. The test for
    // an empty line keeps a word longer than width from putting a blank line before itself: such a
    // word is not split, but stands alone on a line that exceeds the width.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      text += line + "\n";
      line.clear();
    }
    // The blank is added only between words, so a line break replaces it and no wrapped line
    // starts with a stray blank. Two blanks in a row in the source give an empty word between
    // them, and within a line both blanks are kept.
    line += (line.empty() ? "" : " ") + std::string(word);
    // Steps over the blank just found. After the last word this gives size + 1, which ends the
    // loop.
    at = end + 1;
  }
  // The loop writes a line out only when the next word does not fit, so the last line is still
  // waiting here. An empty paragraph skips the loop and comes out as a single newline.
  return text + line + "\n";
}

}  // namespace

std::span<const SideText> side_texts() {
  // The table is static because the returned span only points at it; a plain local array would be
  // gone by the time the caller reads it. Each entry ties a file name to its list of paragraphs,
  // and the order of entries only decides the order of writing. The names go into the path exactly
  // as spelled, including the lower-case "ger", which matters on file systems that tell case
  // apart.
  static constexpr SideText kTexts[] = {
      {"USA.TXT", kUnitedStates},
      {"ger.TXT", kGermany},
      {"GB.TXT", kGreatBritain},
      {"JAP.TXT", kJapan},
  };
  return kTexts;
}

std::string wrap_paragraphs(std::span<const std::string_view> paragraphs, std::size_t width) {
  std::string text;
  // Each wrapped paragraph already ends in a newline, so the extra one put before the next
  // paragraph makes an empty line between them: "A" and "B" give "A\n\nB\n". Testing text for
  // emptiness leaves out that line before the first paragraph, and it works for later ones because
  // wrap returns at least a newline. An empty list gives an empty string.
  for (std::string_view paragraph : paragraphs) text += (text.empty() ? "" : "\n") + wrap(paragraph, width);
  return text;
}

void generate_side_texts(const DataTree& tree) {
  // All four files share one width, so changing kSideTextWidth wraps every navy's text anew.
  for (const SideText& side : side_texts())
    tree.write_text("BAZE/TXT/" + std::string(side.file), wrap_paragraphs(side.paragraphs, kSideTextWidth));
}

}  // namespace thalvane::datagen
