#pragma once
// Every test double of the services in logic/services, one header each under
// support/fakes/ (a test includes the ones it uses; this header includes them all). Each
// method runs its std::function when one is set and otherwise answers as the null service
// does; fake<F>() (support/fakes/fake.h) installs a double on first use and the harness's
// reset_all() takes it out again. A new service's double goes into a header of its own.
#include "support/fakes/fake_app_state.h"
#include "support/fakes/fake_berry_store.h"
#include "support/fakes/fake_buff_doll.h"
#include "support/fakes/fake_bullet.h"
#include "support/fakes/fake_common_atlas.h"
#include "support/fakes/fake_dungeon.h"
#include "support/fakes/fake_enemy_side.h"
#include "support/fakes/fake_expedition.h"
#include "support/fakes/fake_hero.h"
#include "support/fakes/fake_loading.h"
#include "support/fakes/fake_mission.h"
#include "support/fakes/fake_monster.h"
#include "support/fakes/fake_offline_mode.h"
#include "support/fakes/fake_pet.h"
#include "support/fakes/fake_pet_deck.h"
#include "support/fakes/fake_popup.h"
#include "support/fakes/fake_rebirth.h"
#include "support/fakes/fake_reward.h"
#include "support/fakes/fake_reward_box.h"
#include "support/fakes/fake_save_load.h"
#include "support/fakes/fake_shell.h"
#include "support/fakes/fake_shop.h"
#include "support/fakes/fake_skill.h"
#include "support/fakes/fake_stage.h"
#include "support/fakes/fake_tutorial.h"
#include "support/fakes/fake_unit_record.h"
