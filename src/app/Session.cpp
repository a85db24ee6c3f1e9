// Backends, toolkit and script put together for one run.
#include "app/Session.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/EndRequest.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptRunner.h"
#include "platform/ui/ScriptedBackend.h"
#ifdef THALVANE_HAVE_SDL
#include "platform/sdl/SdlBackend.h"
#endif

namespace thalvane::app {

namespace {

using platform::Application;
using platform::Backend;

// A headless run's clock starts at noon, the same on every run.
constexpr std::uint32_t kHeadlessStartMs = 12 * 3600 * 1000;

std::optional<platform::Script> read_script(const std::string& file, const std::vector<platform::AddedCommand>& added) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "thalvane: cannot read the script " << file << "\n";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<platform::AddedCommandForm> forms;
  for (const platform::AddedCommand& command : added) forms.push_back(command.form);
  platform::Script script = platform::parse_script(text.str(), forms);
  if (!script.error.empty()) {
    std::cerr << "thalvane: " << file << ": " << script.error << "\n";
    return std::nullopt;
  }
  return script;
}

// Runs play on backend, scripted when a script is given.
int run_on(Backend& backend, platform::HeadlessBackend* headless, const SessionOptions& options, const Play& play) {
  std::optional<platform::Script> script;
  if (options.script && !(script = read_script(*options.script, options.script_commands))) return 2;
  platform::ScriptedBackend scripted(backend);
  Backend& scripted_or_not = script && !headless ? static_cast<Backend&>(scripted) : backend;
  Application app(options.layer ? options.layer->wrap(scripted_or_not) : scripted_or_not);
  if (options.layer) options.layer->started(app, headless != nullptr);
  std::optional<platform::ScriptRunner> runner;
  if (script) {
    platform::RecordingDesktop& desktop = headless ? headless->recording_desktop() : scripted.recording_desktop();
    // A recorded game's script waits on the game's clock, which a replay rebuilds.
    runner.emplace(app, app.backend().clock(), desktop, std::move(*script), *options.script);
    for (const platform::AddedCommand& command : options.script_commands) runner->add_command(command.form.word, command.start);
    auto source = [&runner] { return runner->next_event(); };
    if (headless) headless->set_event_source(source);
    else scripted.set_source(source);
  }
  const int status = play(app);
  if (headless) headless->set_event_source({});
  const std::string outcome = runner ? runner->outcome() : "";
  const std::string layer_outcome = options.layer ? options.layer->outcome() : "";
  for (const std::string& said : {outcome, layer_outcome}) {
    if (!said.empty()) std::cerr << "thalvane: " << said << "\n";
  }
  return outcome.empty() && layer_outcome.empty() ? status : 1;
}

}  // namespace

int run_session(const SessionOptions& options, const FirstForm& first_form) {
  return run_session_with(options, [&first_form](Application& app) {
    const std::unique_ptr<platform::Form> form = first_form(app);
    app.run(*form);
    return 0;
  });
}

int run_session_with(const SessionOptions& options, const Play& play) {
  platform::catch_end_signals();
  if (options.headless) {
    if (!options.script && !(options.layer && options.layer->gives_input())) {
      std::cerr << "thalvane: --headless needs --script FILE to drive it\n";
      return 2;
    }
    auto backend = platform::make_headless_backend(kHeadlessStartMs);
    return run_on(*backend, backend.get(), options, play);
  }
#ifdef THALVANE_HAVE_SDL
  std::string error;
  auto backend = platform::make_sdl_backend({options.fullscreen, options.scale, 1.0}, error);
  if (!backend) {
    std::cerr << "thalvane: " << error << "\n";
    return 1;
  }
  return run_on(*backend, nullptr, options, play);
#else
  std::cerr << "thalvane: this build has no window; run it with --headless --script FILE\n";
  return 1;
#endif
}

}  // namespace thalvane::app
