#pragma once
// Wires the events into the layers below them: the event and attendance providers and the
// attendance reset. It joins the start-up list; calling it again changes nothing.
namespace vesk::contents::event {

class event_installer {
 public:
  static void install();
  // Installs the feature's providers (the start-up list's providers).
  static void install_providers();
};

}  // namespace vesk::contents::event
