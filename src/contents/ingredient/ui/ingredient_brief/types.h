#pragma once
// The four kinds of the ingredient info popup's body, one per ingredient type.
#include "contents/ingredient/ui/ingredient_brief/type_abstract.h"

namespace vesk::contents::ingredient::ui::ingredient_brief {

class type_d : public type_abstract {
 public:
  type_d() : type_abstract(0) {}

 protected:
  void set_text() override;
};

class type_c : public type_abstract {
 public:
  type_c() : type_abstract(1) {}

 protected:
  void set_text() override;
};

class type_b : public type_abstract {
 public:
  type_b() : type_abstract(2) {}

 protected:
  void set_text() override;
};

class type_a : public type_abstract {
 public:
  type_a() : type_abstract(3) {}

 protected:
  void set_text() override;
};

}  // namespace vesk::contents::ingredient::ui::ingredient_brief
