// thalvane-contact-sheets: pictures of a data tree for a person to look at,
// cut and laid out the way the game shows them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace thalvane::contact {

// Runs the tool on args (the words after the program name), writing the
// usage and the commands to out and problems to err. Returns the exit
// status: 0 done, 1 something could not be read or written, 2 bad words.
int run_contact_sheets(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace thalvane::contact
