#pragma once

#include <memory>
#include <string>

#include "data/items/item_enums.h"
#include "data/save/world_records.h"
#include "engine/core/date_time.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

struct ShopData;

namespace Thornvale {

class InventoryData;
class ItemData;
class PlayerCharacterData;
struct FieldEventData;

/// Everything of one game that outlives a scene. One record is current, and every system changes it in place; only
/// `Save` writes it to disk. The names and the order of the described fields are the file format.
class PlayerData : public std::enable_shared_from_this<PlayerData> {
 public:
  /// Records by their uid.
  template <class Record>
  using Table = engine::OrderedMap<std::string, std::shared_ptr<Record>>;

  static constexpr char extension[] = ".survival";
  static constexpr char last_save_id[] = "last_save_survival";  ///< The preference that names the last save.
  static constexpr int kHoursPerDay = 24;
  static constexpr float kMaxDamageReduction = 0.8f;

  std::string filename;
  std::string version;  ///< Of the game that made or last saved it.
  engine::DateTime last_save;
  int m_金币 = 1000;   ///< Gold.
  int m_金玉米 = 20;   ///< Golden corn.
  int world_seed = 0;  ///< 0 until the world is generated.
  std::string current_scene;
  int current_entry_index = 0;  ///< Below 0: the saved position. 0: the scene's own start. Above: that exit zone.
  int day = 0;
  float day_time = 0;   ///< Game hours, below 24.
  float play_time = 0;  ///< Seconds.
  float master_volume = 1;
  float music_volume = 1;
  float sfx_volume = 1;
  float m_角色免伤 = 0;  ///< Damage reduction chosen for this game; read it through `f_当前免伤值`.
  engine::OrderedMap<std::string, int> m_广告播放记录;  ///< Advertisements played, by calendar day.
  engine::OrderedMap<int, std::shared_ptr<PlayerCharacterData>> player_characters;
  std::shared_ptr<ShopData> shop;
  std::shared_ptr<FieldEventData> fieldEventData;
  Table<InventoryData> inventories;
  engine::OrderedMap<std::string, int> unique_ids;
  engine::OrderedMap<std::string, float> unique_floats;
  engine::OrderedMap<std::string, std::string> unique_strings;
  engine::OrderedMap<std::string, int> removed_objects;
  engine::OrderedMap<std::string, int> hidden_objects;  ///< 1 hidden, 0 shown.
  Table<DroppedItemData> dropped_items;
  Table<BuiltConstructionData> built_constructions;
  Table<SowedPlantData> sowed_plants;
  Table<TrainedCharacterData> trained_characters;
  Table<SpawnedData> spawned_objects;
  Table<SceneObjectData> scene_objects;
  Table<RegrowthData> world_regrowth;
  engine::OrderedMap<std::string, int> m_物品创建记录;  ///< Item creation record: uids made so far, by item id.
  float current_zoom = 0;

  /// A blank record for a file to be read into.
  PlayerData() = default;
  /// A new game.
  explicit PlayerData(std::string name);

  static void Describe(engine::Type<PlayerData>& type);

  // The current record and its file.

  /// Never null: with no record held, it loads the last save or begins a new game.
  static std::shared_ptr<PlayerData> Get();
  /// Makes a new game current. Nothing is written until it is saved.
  static std::shared_ptr<PlayerData> NewGame(std::string name);
  static std::shared_ptr<PlayerData> NewGame();
  /// The held record if it has that name, else what the file holds, which may be nothing.
  static std::shared_ptr<PlayerData> Load(std::string name);
  /// The held record, else the file's; a new game if that is missing or of an incompatible version.
  static std::shared_ptr<PlayerData> AutoLoad(const std::string& name);
  static std::shared_ptr<PlayerData> LoadLast();
  /// Makes `data` current and writes it. False if it was not written: either the name cannot be a file's, or the
  /// player has been warned and the earlier file stands.
  [[nodiscard]] static bool Save(std::string name, std::shared_ptr<PlayerData> data);
  [[nodiscard]] bool Save();
  static void Delete(std::string name);
  static void Unload();
  /// Reset the save cache: forgets unsaved changes, so that the next `Get` reads the last save again.
  static void f_重置存档缓存();
  static bool IsLoaded();

  /// The name that the preference holds, or "player" if it holds none that can be a file's.
  static std::string GetLastSave();
  static void SetLastSave(const std::string& name);
  static bool HasLastSave();
  static bool HasSave(const std::string& name);
  /// Whether the last save can be read. It reads the whole file.
  static bool isData();

  /// Makes a loaded record sound: creates the parts that it lacks, and drops keys that have no record.
  void FixData();
  /// Version number. An unreadable one is a fatal error, and counts as 0.
  float m_版本号() const;
  /// Version incompatible: too old for this build to play.
  bool f_版本不兼容() const;
  bool IsVersionValid() const { return true; }

  // The clock and the game's own settings.

  bool IsNewGame() const;
  bool IsWorldGenerated() const { return world_seed != 0; }
  /// Game hours since the game began.
  float GetTotalTime() const;
  int getHours() const;
  /// The minutes within the hour.
  int getSec() const;
  /// Show the time of day, as "6:15".
  std::string f_显示当天时间() const;
  /// Current damage reduction, 0 to `kMaxDamageReduction`.
  float f_当前免伤值() const;
  /// Damage reduction text, as "35%".
  std::string m_角色免伤描述() const;
  /// Today's advertisement plays.
  int f_当日广告播放量();
  /// Add to today's advertisement plays.
  void f_当日广告播放量增加(int count);
  /// Item creation record: how many uids have been made from this item id.
  int f_物品创建记录(const std::string& item_id) const;

  // Players and inventories. Each `Get` creates what is new.

  std::shared_ptr<PlayerCharacterData> GetPlayerCharacter(int player_id);
  /// Nothing for an empty uid. An inventory that exists keeps its type.
  std::shared_ptr<InventoryData> GetInventory(InventoryType type, const std::string& uid);
  std::shared_ptr<InventoryData> GetInventory(InventoryType type, int player_id);
  std::shared_ptr<InventoryData> GetEquipInventory(InventoryType type, int player_id);
  bool HasInventory(const std::string& uid) const;
  bool HasInventory(int player_id) const;
  bool HasEquipInventory(int player_id) const;
  static std::string GetPlayerUID(int player_id);
  static std::string GetPlayerEquipUID(int player_id);

  /// Refused if it would put a bag into a bag or, while selling, offer something that may not be sold.
  void SwapInventoryItems(InventoryData& first, int first_slot, InventoryData& second, int second_slot);
  /// The item that forbids that swap while selling, or nothing.
  static engine::Ref<ItemData> FindUnsellable(const InventoryData& first, int first_slot, const InventoryData& second,
                                              int second_slot);
  /// Whether there is such an item; if so, the player is told.
  static bool RefuseUnsellable(const InventoryData& first, int first_slot, const InventoryData& second,
                               int second_slot);
  /// Moves the first stack onto the second, if both are of one item.
  void CombineInventoryItems(InventoryData& first, int first_slot, InventoryData& second, int second_slot);

  // World objects. Each `Get` gives nothing for an unknown uid.

  std::shared_ptr<DroppedItemData> AddDroppedItem(const std::string& item_id, const std::string& scene,
                                                  engine::Vec3 pos, int quantity, float durability);
  /// If `uid` is empty or already keys a stack on the ground, the record gets a fresh one: use the record's. A
  /// backpack always keeps its uid, because its contents are stored under it.
  std::shared_ptr<DroppedItemData> AddDroppedItem(const std::string& item_id, const std::string& scene,
                                                  engine::Vec3 pos, int quantity, float durability,
                                                  const std::string& uid);
  std::shared_ptr<DroppedItemData> GetDroppedItem(const std::string& uid) const;
  void RemoveDroppedItem(const std::string& uid);

  std::shared_ptr<BuiltConstructionData> AddConstruction(const std::string& construction_id, const std::string& scene,
                                                         engine::Vec3 pos, engine::Quat rot, float durability);
  std::shared_ptr<BuiltConstructionData> GetConstructed(const std::string& uid) const;
  void RemoveConstruction(const std::string& uid);

  std::shared_ptr<SowedPlantData> AddPlant(const std::string& plant_id, const std::string& scene, engine::Vec3 pos,
                                           engine::Quat rot, int stage);
  std::shared_ptr<SowedPlantData> GetSowedPlant(const std::string& uid) const;
  void GrowPlant(const std::string& uid, int stage);
  void RemovePlant(const std::string& uid);

  std::shared_ptr<TrainedCharacterData> AddCharacter(const std::string& character_id, const std::string& scene,
                                                     engine::Vec3 pos, engine::Quat rot);
  std::shared_ptr<TrainedCharacterData> GetCharacter(const std::string& uid) const;
  void RemoveCharacter(const std::string& uid);
  /// Moves the trained creature with this uid, or else records the pose as that of a scene object.
  void SetCharacterPosition(const std::string& uid, const std::string& scene, engine::Vec3 pos, engine::Quat rot);

  /// Replaces a record of another scene. Nothing for an empty uid.
  std::shared_ptr<SceneObjectData> GetOrCreateSceneObject(const std::string& uid, const std::string& scene);
  std::shared_ptr<SceneObjectData> GetSceneObject(const std::string& uid) const;

  std::shared_ptr<SpawnedData> AddSpawnedObject(const std::string& id, const std::string& scene, engine::Vec3 pos,
                                                engine::Quat rot, float scale);
  std::shared_ptr<SpawnedData> GetSpawnedObject(const std::string& uid) const;
  void RemoveSpawnedObject(const std::string& uid);

  void AddWorldRegrowth(const std::string& uid, std::shared_ptr<RegrowthData> data);
  std::shared_ptr<RegrowthData> GetWorldRegrowth(const std::string& uid) const;
  bool HasWorldRegrowth(const std::string& uid) const;
  void RemoveWorldRegrowth(const std::string& uid);

  // Marks and free values. Storing under an empty key does nothing, so objects without a uid need no special case.

  void RemoveObject(const std::string& uid);
  void ClearRemovedObject(const std::string& uid);
  bool IsObjectRemoved(const std::string& uid) const;

  void HideObject(const std::string& uid);
  void ShowObject(const std::string& uid);
  bool IsObjectHidden(const std::string& uid) const;
  bool HasHiddenState(const std::string& uid) const;

  void SetCustomInt(const std::string& key, int value);
  int GetCustomInt(const std::string& key) const;
  bool HasCustomInt(const std::string& key) const;
  void RemoveCustomInt(const std::string& key);

  void SetCustomFloat(const std::string& key, float value);
  float GetCustomFloat(const std::string& key) const;
  bool HasCustomFloat(const std::string& key) const;
  void RemoveCustomFloat(const std::string& key);

  void SetCustomString(const std::string& key, const std::string& value);
  std::string GetCustomString(const std::string& key) const;
  bool HasCustomString(const std::string& key) const;
  void RemoveCustomString(const std::string& key);

  void RemoveAllCustom(const std::string& key);

 private:
  /// Whether this game began without having been read from its file, and has not been saved since.
  bool never_saved = false;

  static inline std::shared_ptr<PlayerData> player_data;  ///< The current record.
  static inline std::string file_loaded;                  ///< Its save name.
};

}  // namespace Thornvale
