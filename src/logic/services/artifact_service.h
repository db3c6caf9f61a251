#pragma once
// The artifacts as the shared pictures and the tutorials see them: whether one is owned and
// what its picture shows of its table row. Provided by the artifact feature's installer;
// the null stand-in owns none and knows no row.
#include <optional>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class artifact_service {
 public:
  // What an artifact's picture shows of its table row.
  struct artifact_look {
    int star = 0;
    int cost_type = 0;
    std::string icon_file_path;
    std::string name;
  };

  virtual ~artifact_service() = default;
  // True when the player owns the artifact.
  virtual bool is_artifact_owned(int in_index) = 0;
  // The row's star grade, pay type, icon and name; none without a row.
  virtual std::optional<artifact_look> get_artifact_look(int in_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_artifact_service : public artifact_service {
 public:
  bool is_artifact_owned(int) override { return false; }
  std::optional<artifact_look> get_artifact_look(int) override { return std::nullopt; }
};

VESK_SERVICE_SLOT(artifact_service, artifacts, "contents/artifact/artifact_installer.h")

}  // namespace vesk::logic::services
