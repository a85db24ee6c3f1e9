// The generator of the screens' pictures: emblem, logo, backgrounds and
// mission pictures, painted together so that the threads share the work.
#include "datagen/pictures/Pictures.h"

namespace thalvane::datagen::scene {

std::vector<PaintedPicture> painted_pictures() {
  std::vector<PaintedPicture> jobs{{emblem_file(), paint_emblem}, {logo_file(), paint_logo}};
  for (const auto* list : {&screen_pictures(), &mission_pictures()})
    for (const ScenePicture& p : *list) jobs.push_back({p.file, [&p] { return paint_picture(p); }});
  return jobs;
}

void generate_pictures(const DataTree& tree) { write_pictures(tree, painted_pictures()); }

}  // namespace thalvane::datagen::scene
