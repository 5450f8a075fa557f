#pragma once

#include <functional>

class WordListBox;

// Runs `click` each time the user picks an item of the list with the mouse (a click or drag
// that ends with an item selected), and `key` each time a key moves the selection to an item.
// Changes the program makes to the list or its selection pick nothing.
void WatchListPicks(WordListBox* list, std::function<void()> click, std::function<void()> key);
