#pragma once

// The C library gives large blocks of memory their own mapping, and gives it back to the system
// when the block is freed; but after the first such block is freed it raises that size to the
// block's, and keeps later ones of that size on its heap, which it seldom gives back. Each puzzle
// window's picture keeps its layers in blocks of about a megabyte: fixed at a size below them,
// they go back to the system with the window.
void ReturnLargeBlocksToTheSystem();
