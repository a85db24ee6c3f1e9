// The screens' own pictures. Each leaves its screen's text areas calm:
// the briefing writes over the sky of the nation's picture, the mission
// end screen lays its table of losses over the sea, the message window
// writes navy and red over a pale picture; the emblem and the logo stand
// in the calm sky at the right of the menu and the loading screen.
#include "datagen/pictures/Pictures.h"
#include "datagen/pictures/SceneTable_local.h"

namespace thalvane::datagen::scene {
namespace {

using namespace table;

constexpr GradeSpec kCalm{Tint::blue_grey, 0.45f, 0.5f, 0.012f, 0.75f};  // under lists of text
constexpr GradeSpec kDusky{Tint::cold, 0.25f, 0.45f, 0.012f, 1.f};

ScenePicture menu(const char* name, int w, int h, PictureFormat f, SceneSpec scene) {
  return {{std::string("BMP/") + name, w, h, f}, std::move(scene), {}};
}

ScenePicture full(const char* name, PictureFormat f, SceneSpec scene) { return menu(name, 800, 600, f, std::move(scene)); }

std::vector<ScenePicture> menus() {
  constexpr auto bmp = PictureFormat::bmp, jpg = PictureFormat::jpeg;
  return {
      full("MENI/uvod.bmp", bmp, {{L::sunset, 0.3f, 0.6f, 0.035f, 0.5f, 1, 1.f}, {0.62f, 0.35f, 0.8f},
                                  {{G::mountains, 0, 0.36f, 0.08f, 0, 0.6f, false, false}},
                                  {{K::battleship, NO, 0.56f, 0.75f, 0.5f, true, SM}, {K::destroyer, NO, 0.14f, 0.66f, 0.14f, true, SM},
                                   {K::heavy_cruiser, NO, 0.86f, 0.645f, 0.15f, true, S}},
                                  {{A::fighter, 0.26f, 0.2f, 0.03f, 190, 0.4f, 3, 1.6f, false}}, {}, kMenu, 0.5f}),
      {{"BMP/MENI/sareni.JPG", 800, 600, jpg},
       {{L::tropical, 0.2f, 0.12f, 0, 0.4f, 1, 0.5f}, {0.62f, 0.3f, 0.5f}, {{G::volcano, 0.58f, 0.95f, 0.14f, 0, 0.5f, false, false}},
        {{K::carrier, NO, 0.38f, 0.74f, 0.5f, false, SM | P}, {K::destroyer, NO, 0.82f, 0.67f, 0.16f, true, S}},
        {{A::fighter, 0.3f, 0.4f, 0.03f, -10, 0.35f, 5, 1.6f, false}}, {}, kMenu, 0.5f},
       Lettering{"THALVANE", 0.05f, 0.05f, 64}},
      menu("MENI/TIRP.BMP", 798, 598, bmp, {{L::dusk, 0.3f, 0.72f, 0, 0.35f, 1.2f, 0.4f}, {0.74f, 0.3f, 0.5f}, {},
                                            {{K::freighter, NO, 0.72f, 0.755f, 0.1f, true, SM}, {K::freighter, NO, 0.85f, 0.752f, 0.08f, true, SM},
                                             {K::destroyer, NO, 0.6f, 0.77f, 0.09f, true, S}},
                                            {}, {}, kDusky, 0.5f}),
      menu("MENI/KRATKITIRP.BMP", 799, 252, bmp, {{L::dusk, 0.3f, 0.2f, 0, 0.35f, 1.2f, 0.4f}, {0.3f, 0.3f, 0.5f}, {},
                                                  {{K::freighter, NO, 0.3f, 0.33f, 0.1f, true, SM}, {K::destroyer, NO, 0.8f, 0.36f, 0.1f, true, S}},
                                                  {}, {}, kDusky, 0.5f}),
      full("MENI/GOTOVnos.BMP", bmp, {{L::haze, 0.7f, 0.15f, 0, 0.35f, 1, 0.4f}, {0.72f, 0.35f, 0.4f}, {},
                                      {{K::carrier, NO, 0.31f, 0.86f, 0.6f, false, SM | P}},
                                      {{A::fighter, 0.22f, 0.52f, 0.03f, -10, 0.35f, 3, 1.6f, false}}, {}, kMenu, 0.5f}),
      full("MENI/HQ.BMP", bmp, {{L::haze, 0.8f, 0.3f, 0, 0.4f, 1, 0.5f}, {0.6f, 0.15f, 0.4f},
                                {{G::port, 0, 1, 0.04f, 0, 0.3f, false, false}, {G::hills, 0.2f, 0.9f, 0.1f, 0, 0.6f, false, false}},
                                {{K::battleship, NO, 0.35f, 0.72f, 0.42f, false, 0}, {K::heavy_cruiser, NO, 0.78f, 0.66f, 0.22f, true, 0}},
                                {}, {}, kPale, 0.5f}),
      full("MENI/GOTOVHOOD.BMP", bmp, {{L::storm, 0.5f, 0.2f, 0, 0.8f, 1, 0.2f}, {0.6f, 0.75f, 0.2f}, {},
                                       {{K::battlecruiser, GB, 0.45f, 0.72f, 0.62f, false, SM}}, {}, {}, kCalm, 0.5f}),
  };
}

// The briefing and the campaign picture: the sky above is left for the
// briefing's texts, and each nation's subject lies in the piece of the
// picture that the campaign list shows.
std::vector<ScenePicture> nations() {
  constexpr auto jpg = PictureFormat::jpeg;
  constexpr GradeSpec kBrief{Tint::sepia, 0.15f, 0.3f, 0.015f, 1.f};
  return {
      full("MENI/GOTOVUSA.JPG", jpg, {{L::day, 0.8f, 0.15f, 0, 0.45f, 1.2f, 0.4f}, {0.7f, 0.35f, 0.4f}, {},
                                      {{K::carrier, US, 0.24f, 0.79f, 0.44f, false, SM | P}, {K::battleship, US, 0.7f, 0.725f, 0.25f, false, SM},
                                       {K::destroyer, US, 0.9f, 0.76f, 0.1f, false, S}},
                                      {{A::fighter, 0.25f, 0.42f, 0.03f, -8, 0.4f, 3, 1.6f, false}}, {}, kBrief, 0.5f}),
      full("MENI/GOTOVSCHAR.JPG", jpg, {{L::arctic, 0.3f, 0.3f, 0, 0.5f, 1, 0.4f}, {0.56f, 0.4f, 0.4f},
                                        {{G::mountains, 0.3f, 1, 0.12f, 0, 0.6f, true, false}},
                                        {{K::battleship, DE, 0.75f, 0.6f, 0.42f, true, SM}, {K::destroyer, DE, 0.38f, 0.585f, 0.1f, true, S}},
                                        {}, {}, kBrief, 0.5f}),
      full("MENI/GOTOVENG.JPG", jpg, {{L::overcast, 0.6f, 0.2f, 0, 0.6f, 1, 0.3f}, {0.62f, 0.5f, 0.3f}, {},
                                      {{K::battleship, GB, 0.5f, 0.68f, 0.44f, false, SM}, {K::destroyer, GB, 0.14f, 0.65f, 0.12f, false, S}},
                                      {}, {}, kBrief, 0.5f}),
      full("MENI/GOTOVJAPAN.JPG", jpg, {{L::dawn, 0.85f, 0.5f, 0.025f, 0.4f, 1, 0.8f}, {0.55f, 0.3f, 0.6f},
                                        {{G::volcano, 0.55f, 0.9f, 0.16f, 0, 0.6f, true, false}},
                                        {{K::carrier, JP, 0.3f, 0.6f, 0.36f, false, SM | P}},
                                        {{A::fighter, 0.32f, 0.3f, 0.028f, -10, 0.35f, 3, 1.6f, false}}, {}, kBrief, 0.5f}),
  };
}

// The mission end pictures: the table of losses covers the sea from row
// 250 down, the outcome is written in the sky; the yellow of American and
// Japanese texts wants a dark sky, the navy of German and British ones a
// light one.
std::vector<ScenePicture> endings() {
  constexpr auto jpg = PictureFormat::jpeg;
  constexpr GradeSpec kSombre{Tint::sepia, 0.4f, 0.5f, 0.015f, 0.85f};
  return {
      full("MENI/POBusa.JPG", jpg, {{L::sunset, 0.5f, 0.48f, 0.03f, 0.4f, 1, 0.9f}, {0.5f, 0.3f, 0.7f}, {},
                                    {{K::carrier, US, 0.2f, 0.515f, 0.22f, false, S}, {K::battleship, US, 0.8f, 0.52f, 0.24f, true, S}},
                                    {{A::fighter, 0.72f, 0.16f, 0.03f, 180, 0.4f, 5, 1.6f, false}}, {}, kMenu, 0.5f}),
      full("MENI/POBnem.JPG", jpg, {{L::arctic, 0.5f, 0.3f, 0, 0.35f, 1, 0.5f}, {0.5f, 0.3f, 0.4f},
                                    {{G::mountains, 0.55f, 1, 0.08f, 0, 0.6f, true, false}},
                                    {{K::battleship, DE, 0.22f, 0.52f, 0.28f, false, S}, {K::destroyer, DE, 0.8f, 0.515f, 0.12f, true, S}},
                                    {}, {}, kMenu, 0.5f}),
      full("MENI/POBeng.JPG", jpg, {{L::haze, 0.6f, 0.2f, 0, 0.35f, 1, 0.5f}, {0.5f, 0.3f, 0.4f},
                                    {{G::cliffs, 0, 0.3f, 0.1f, 0, 0.2f, false, false}},
                                    {{K::battleship, GB, 0.74f, 0.52f, 0.28f, true, S}}, {}, {}, kMenu, 0.5f}),
      full("MENI/POBjap.JPG", jpg, {{L::dusk, 0.5f, 0.47f, 0.025f, 0.35f, 1, 0.8f}, {0.5f, 0.3f, 0.6f},
                                    {{G::volcano, 0.36f, 0.66f, 0.12f, 0, 0.6f, true, false}},
                                    {{K::carrier, JP, 0.2f, 0.52f, 0.25f, false, S}, {K::battleship, JP, 0.8f, 0.52f, 0.22f, true, S}},
                                    {}, {}, kMenu, 0.5f}),
      full("MENI/PORAZ.JPG", jpg, {{L::overcast, 0.5f, 0.2f, 0, 0.7f, 1, 0.2f}, {0.5f, 0.3f, 0.2f}, {},
                                   {{K::battleship, NO, 0.62f, 0.52f, 0.34f, true, B | D}}, {}, {}, kSombre, 0.8f}),
      full("MENI/LEX.JPG", jpg, {{L::dusk, 0.2f, 0.4f, 0.02f, 0.4f, 1, 0.7f}, {0.42f, 0.3f, 0.5f}, {},
                                 {{K::heavy_cruiser, NO, 0.7f, 0.43f, 0.3f, true, B | D}}, {}, {}, kSombre, 0.6f}),
  };
}

// The message window (346 x 240) writes its lines from the top down to row
// 150: the subject keeps to the bottom, the sky stays pale.
std::vector<ScenePicture> messages() {
  constexpr auto jpg = PictureFormat::jpeg;
  return {
      menu("MENI/AVIO.JPG", 346, 240, jpg, {{L::haze, 0.7f, 0.2f, 0, 0.2f, 1, 0.3f}, {0.72f, 0.2f, 0.3f},
                                            {{G::island, 0, 0.55f, 0.07f, 0.03f, 0.2f, false, false}}, {},
                                            {{A::fighter, 0.76f, 0.74f, 0.06f, 190, 0.35f, 3, 1.6f, false}}, {}, kPale, 0.5f}),
      menu("MENI/LUKA.JPG", 346, 240, jpg, {{L::overcast, 0.5f, 0.2f, 0, 0.3f, 1, 0.2f}, {0.74f, 0.2f, 0.2f},
                                            {{G::port, 0.05f, 0.95f, 0.05f, 0.02f, 0.2f, false, true}}, {}, {}, {}, kPale, 0.5f}),
      menu("MENI/LUKAPC.JPG", 346, 240, jpg, {{L::day, 0.3f, 0.2f, 0, 0.3f, 1, 0.3f}, {0.72f, 0.2f, 0.3f},
                                              {{G::port, 0.35f, 1, 0.05f, 0.02f, 0.2f, false, false}},
                                              {{K::light_cruiser, NO, 0.28f, 0.88f, 0.44f, false, S}}, {}, {}, kPale, 0.5f}),
      menu("MENI/PORUKA.JPG", 346, 240, jpg, {{L::haze, 0.6f, 0.3f, 0, 0.3f, 1, 0.4f}, {0.74f, 0.2f, 0.4f}, {},
                                              {{K::destroyer, NO, 0.7f, 0.84f, 0.36f, true, SM}}, {}, {}, kPale, 0.5f}),
  };
}

// The difficulty pictures, 248 x 60 banners above the three panels: a
// patrol boat for the cadet, a cruiser for the captain, a battle fleet for
// the admiral.
std::vector<ScenePicture> levels() {
  constexpr auto jpg = PictureFormat::jpeg;
  return {
      menu("1/KIM.JPG", 248, 60, jpg, {{L::dawn, 0.8f, 0.6f, 0.04f, 0.3f, 0.6f, 0.8f}, {0.68f, 0.2f, 0.6f}, {},
                                       {{K::torpedo_boat, NO, 0.45f, 0.82f, 0.32f, false, S}}, {}, {}, kMenu, 0.4f}),
      menu("1/SPR.JPG", 248, 60, jpg, {{L::day, 0.8f, 0.3f, 0, 0.4f, 0.6f, 0.4f}, {0.68f, 0.3f, 0.4f}, {},
                                       {{K::heavy_cruiser, NO, 0.5f, 0.85f, 0.72f, false, SM}}, {}, {}, kMenu, 0.4f}),
      menu("1/NIM.JPG", 248, 60, jpg, {{L::sunset, 0.15f, 0.62f, 0.04f, 0.4f, 0.6f, 0.9f}, {0.68f, 0.3f, 0.7f}, {},
                                       {{K::battleship, NO, 0.36f, 0.86f, 0.5f, false, S | F}, {K::carrier, NO, 0.82f, 0.74f, 0.3f, false, S | P}},
                                       {{A::fighter, 0.7f, 0.22f, 0.04f, 190, 0.4f, 3, 1.6f, false}}, {}, kMenu, 0.4f}),
  };
}

}  // namespace

const std::vector<ScenePicture>& screen_pictures() {
  static const std::vector<ScenePicture> all = [] {
    std::vector<ScenePicture> v;
    for (auto part : {menus(), nations(), endings(), messages(), levels()}) v.insert(v.end(), part.begin(), part.end());
    return v;
  }();
  return all;
}

}  // namespace thalvane::datagen::scene
