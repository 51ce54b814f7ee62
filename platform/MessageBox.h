// MessageBox.h -- the one way the program tells the player about an error: a modal box
// with an OK button, or a line on stderr when there is no display.
#pragma once
#include <functional>
#include <string>

void ShowMessage(const std::string& text);

// Tests capture messages instead of opening boxes; an empty function restores the box.
void SetMessageHandler(std::function<void(const std::string&)> handler);
