// A search down the control trees of the forms that take input.
#include "platform/ui/ScriptTargets.h"

#include <functional>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace thalvane::platform {

namespace {

// The forms that take input, the top one first, down to the first modal one.
std::vector<const Form*> forms_taking_input(const Application& app) {
  std::vector<const Form*> forms;
  for (auto it = app.forms().rbegin(); it != app.forms().rend(); ++it) {
    forms.push_back(*it);
    if ((*it)->is_modal()) break;
  }
  return forms;
}

// The shown controls inside parent (not parent itself) that are wanted, in tree order.
void collect_shown(const Control& parent, const std::function<bool(const Control&)>& wanted,
                   std::vector<const Control*>& out) {
  for (const Control* child : parent.children()) {
    if (wanted(*child) && !child->click_area().empty()) out.push_back(child);
    collect_shown(*child, wanted, out);
  }
}

// The first control of that name in the tree of root, root included; exists
// tells whether one was there at all, shown or not.
const Control* first_shown_named(const Control& root, std::string_view name, bool& exists) {
  if (root.name == name) {
    exists = true;
    if (!root.click_area().empty()) return &root;
  }
  for (const Control* child : root.children()) {
    if (const Control* found = first_shown_named(*child, name, exists)) return found;
  }
  return nullptr;
}

ClickTarget centre_of(const Control& control) {
  const Rect area = control.click_area();
  return {{(area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2}, ""};
}

std::string names_of(const std::vector<const Control*>& controls) {
  std::string names;
  for (const Control* control : controls) {
    names += (names.empty() ? "" : ", ") + (control->name.empty() ? std::string("one without a name") : control->name);
  }
  return names;
}

}  // namespace

ClickTarget control_by_caption(const Application& app, std::string_view caption) {
  for (const Form* form : forms_taking_input(app)) {
    std::vector<const Control*> found;
    collect_shown(*form, [caption](const Control& c) { return c.caption == caption; }, found);
    if (found.size() == 1) return centre_of(*found.front());
    if (found.size() > 1) {
      return {{}, std::to_string(found.size()) + " controls on \"" + form->name + "\" show it: " + names_of(found)};
    }
  }
  return {{}, "no control on a form that takes input shows \"" + std::string(caption) + "\""};
}

ClickTarget control_by_name(const Application& app, std::string_view name) {
  bool exists = false;
  for (const Form* form : forms_taking_input(app)) {
    if (const Control* found = first_shown_named(*form, name, exists)) return centre_of(*found);
  }
  const std::string quoted = "\"" + std::string(name) + "\"";
  return {{}, exists ? "the control " + quoted + " is hidden" : "no form that takes input has a control " + quoted};
}

}  // namespace thalvane::platform
