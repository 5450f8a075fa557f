#pragma once

#include <functional>

class WordListBox;

// Runs `pick` each time the user picks an item of the list: a click or drag that ends with an
// item selected, or a key that moves the selection to an item. Changes the program makes to
// the list or its selection pick nothing.
void WatchListPicks(WordListBox* list, std::function<void()> pick);
