#include <map>
#include <string>

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/reflect/type.h"

namespace engine {

/// The shared colour names. The colour reader looks them up in the file itself; this class lets it be checked like any
/// other content, and tells it apart from the models beside it.
class Palette : public Asset {
 public:
  static void Describe(Type<Palette>& type) {
    type.Folder("models");
    type.Field("colors", &Palette::colors_);
  }

 private:
  std::map<std::string, Color> colors_;
};

ENGINE_REGISTER(Palette);

}  // namespace engine
