#pragma once
// Wires the guide into the layers below it: the guide service (the pages other screens
// show). It joins the start-up list with the other features;
// calling it again changes nothing.
namespace vesk::contents::guide {

class guide_installer {
 public:
  static void install();
};

}  // namespace vesk::contents::guide
