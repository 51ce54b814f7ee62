// MessageBox.h -- the one way the program tells the player about an error: a line on
// stderr, so that a log or a bug report has the text, and a modal box with an OK button
// when a windowing layer has registered one. Plain code below the windowing layer
// (settings, files, loaders) reports through here.
#pragma once
#include <functional>
#include <string>

void ShowMessage(const std::string& text);

// Tests capture messages instead of opening boxes; an empty function restores the box.
void SetMessageHandler(std::function<void(const std::string&)> handler);

// The windowing layer's box: returns false when it cannot show one now (no display).
// An empty function leaves the stderr line alone.
void SetMessagePresenter(std::function<bool(const std::string&)> presenter);

// The name in front of each stderr line ("kelvaro: ..."), as command-line errors have it.
void SetMessageProgramName(const std::string& name);

// The stderr line of a message: the program's name, then the text in UTF-8 with its
// line breaks folded into spaces, so one message is one line of a log.
std::string MessageLogLine(const std::string& text);
