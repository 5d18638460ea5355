// The sections of the resource script, each from the tables that
// viewer/resources registers. A failure names the resource and leaves
// `error` set.
#pragma once

#include <ostream>
#include <string>

// The string table.
bool writeStringTable(std::ostream& script, std::string* error);
// Every menu as a MENU template.
bool writeMenus(std::ostream& script, std::string* error);
// Every cursor and icon as a file in `folder`, named in the script.
bool writePictures(std::ostream& script, const std::string& folder, std::string* error);
