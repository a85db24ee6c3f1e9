// The toolkit's frame: composing the whole surface with the demo form
// (every kind of control, a paint box, text in several fonts) and
// presenting it headless; and one click handled through the event loop
// with the composition it causes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/headless/HeadlessBackend.h"
#include "app/DemoForms.h"

namespace {

using namespace thalvane::platform;
using thalvane::app::DemoForm;

void compose_demo_form(benchmark::State& state) {
  auto backend = make_headless_backend(0);
  Application app(*backend);
  DemoForm form(app, std::filesystem::temp_directory_path());
  form.show();
  for (auto _ : state) {
    app.repaint_now();
    benchmark::DoNotOptimize(backend->last_presented().data());
  }
}
BENCHMARK(compose_demo_form)->Unit(benchmark::kMillisecond);

void click_through_event_loop(benchmark::State& state) {
  auto backend = make_headless_backend(0);
  Application app(*backend);
  DemoForm form(app, std::filesystem::temp_directory_path());
  form.show();
  InputEvent down;
  down.kind = EventKind::mouse_down;
  down.button = MouseButton::left;
  down.x = 40;  // the "Sound effects" check box
  down.y = 192;
  InputEvent up = down;
  up.kind = EventKind::mouse_up;
  for (auto _ : state) {
    backend->post_event(down);
    backend->post_event(up);
    app.process_messages();
  }
}
BENCHMARK(click_through_event_loop)->Unit(benchmark::kMillisecond);

}  // namespace
