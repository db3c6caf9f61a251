#pragma once
// The GPU layer stack: twenty layer containers in fixed drawing order, the only child
// of the display root.
#include "common_lib/layer/layer_manager_of.h"

namespace vesk::common_lib::layer::gpu {

struct gpu_layers;
using layer_manager = layer_manager_of<gpu_layers>;

}  // namespace vesk::common_lib::layer::gpu
