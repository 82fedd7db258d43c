#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace Thornvale {

/// The key under which the save keeps a world object's state.
class UniqueID : public engine::Component {
 public:
  std::string unique_id;  ///< Empty for none. Assigning it, unlike `SetUID`, does not make `GetByID` find the object.

  static void Describe(engine::Type<UniqueID>& type);

  /// For the id of an item: that id, "_" and a count that the save keeps. For any other name: `min_length` to
  /// `max_length` - 1 random letters and digits.
  static std::string GenerateUniqueID(const std::string& name = "", int min_length = 11, int max_length = 17);

  static bool HasID(const std::string& uid);
  static engine::Ref<engine::SceneObject> GetByID(const std::string& uid);
  static void ClearAll(const std::vector<engine::Ref<UniqueID>>& objs);
  /// Gives a uid to each that has none or repeats an earlier one. The same random seed gives the same uids.
  static void GenerateAll(const std::vector<engine::Ref<UniqueID>>& objs);

  bool HasUID() const { return !unique_id.empty(); }
  void SetUID(std::string uid);
  void GenerateUID();
  /// As `GenerateUID`, but `GetByID` does not learn of it.
  void GenerateUIDEditor();
  /// The name of the object's item or construction row, and "_". Empty for an object with neither.
  std::string uid_prefix() const;

  /// The uid, "_" and the tag: a key for one more value of this object. Empty without a uid.
  std::string GetSubUID(const std::string& tag);
  /// Removes from the save the values under every key that `GetSubUID` has given.
  void RemoveAllSubUIDs();

  void SetCustomInt(const std::string& tag, int value);
  void SetCustomFloat(const std::string& tag, float value);
  void SetCustomString(const std::string& tag, const std::string& value);
  int GetCustomInt(const std::string& tag);
  float GetCustomFloat(const std::string& tag);
  std::string GetCustomString(const std::string& tag);
  bool HasCustomInt(const std::string& tag);
  bool HasCustomFloat(const std::string& tag);
  bool HasCustomString(const std::string& tag);

  /// Switch the object off or on, and remember that in the save.
  void Hide();
  void Show();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

  std::string NewPrefixedUID() const;
  void Register();
  void Unregister();

  std::unordered_map<std::string, std::string> sub_dict;  ///< Sub-uids by tag.

  static inline std::unordered_map<std::string, engine::Ref<UniqueID>> dict_id;
};

}  // namespace Thornvale
