#pragma once
// Wires the ranking boards' protocol into the layers below it: the record uploads of the
// features that own the boards' values (ranking_service) and the hub through which every
// paged server list hands out its replies. It joins the
// start-up list; calling it again changes nothing.
namespace vesk::contents::ranking {

class ranking_installer {
 public:
  static void install_providers();
};

}  // namespace vesk::contents::ranking
