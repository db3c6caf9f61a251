#pragma once
// The equipment's album, set effect, choice and pick windows stand on the framed window.
#include "ui/common/framed_popup.h"

namespace vesk::contents::equipment::ui {

using screen_popup = ::vesk::ui::common::framed_popup;

}  // namespace vesk::contents::equipment::ui
