#pragma once
// Wires the album into the layers below it: its popup kind. It joins the start-up list with the other features; calling
// it again changes nothing.
namespace vesk::contents::album {

class album_installer {
 public:
  static void install();
};

}  // namespace vesk::contents::album
