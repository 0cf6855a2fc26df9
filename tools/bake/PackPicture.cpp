// Turns a rendered PNG into a baked picture: casino-pack-picture INPUT.png OUTPUT.picture

#include <iostream>

#include "platform/picture/PictureFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: casino-pack-picture INPUT.png OUTPUT.picture\n";
    return 2;
  }
  try {
    platform::writePicture(argv[2], platform::readPng(argv[1]));
  } catch (const std::exception& error) {
    std::cerr << "casino-pack-picture: " << error.what() << '\n';
    return 1;
  }
}
