// MessageBox.h -- the one way the program tells the player about an error: a modal box
// with an OK button when a windowing layer has registered one, else a line on stderr.
// Plain code below the windowing layer (settings, files, loaders) reports through here.
#pragma once
#include <functional>
#include <string>

void ShowMessage(const std::string& text);

// Tests capture messages instead of opening boxes; an empty function restores the box.
void SetMessageHandler(std::function<void(const std::string&)> handler);

// The windowing layer's box: returns false when it cannot show one now (no display),
// and the text goes to stderr instead. An empty function leaves stderr alone.
void SetMessagePresenter(std::function<bool(const std::string&)> presenter);
