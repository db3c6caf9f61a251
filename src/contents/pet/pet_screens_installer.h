#pragma once
// Wires the pet screens into the layers below them: the popup kinds of the pet windows
// built so far. It joins the start-up list; calling it again changes nothing.
namespace vesk::contents::pet {

class pet_screens_installer {
 public:
  static void install();
};

}  // namespace vesk::contents::pet
