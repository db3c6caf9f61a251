#pragma once
// The build order of one animal unit: list id, animal index, side and level.

namespace vesk::obj::animal::logic::data {

class animal_make_data {
 public:
  animal_make_data(int in_id, int in_index, int in_team, int in_lv)
      : id_(in_id), index_(in_index), team_(in_team), lv_(in_lv) {}

  int id() const { return id_; }
  int index() const { return index_; }
  int team() const { return team_; }
  int lv() const { return lv_; }

 private:
  int id_ = -1;
  int index_ = -1;
  int team_ = -1;
  int lv_ = -1;
};

}  // namespace vesk::obj::animal::logic::data
