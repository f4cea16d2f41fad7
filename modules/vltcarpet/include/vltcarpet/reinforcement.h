#pragma once
// The base of a carpet's reinforcement layers (basic, additional, manual):
// the layer's steel bars through counted pointers, with erased entries
// marked so that indices stay stable until they are removed, its bar
// diameter and distance and the required steel area it must provide.
#include "vltcarpet/refcount.h"
#include "vltcarpet/steelbar.h"
#include "vltcarpet/subentity.h"

#include <set>
#include <vector>

using VLT_CROLMAT_SteelbarPtr = VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>;

class VLT_CROLMAT_Reinforcement : public VLT_CSubEntity {
 public:
  VLT_CROLMAT_Reinforcement() = default;
  // A free copy (no carpet, no erased marks) with copies of the live bars,
  // each of its own type.
  VLT_CROLMAT_Reinforcement(const VLT_CROLMAT_Reinforcement& other);
  // Shares the other's bars.
  VLT_CROLMAT_Reinforcement& operator=(const VLT_CROLMAT_Reinforcement& other);
  ~VLT_CROLMAT_Reinforcement() override;

  // The carpet, passed on to the live bars, which the layer then owns.
  void setCarpet(VLT_CROLMAT_Carpet* carpet) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int version) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  // The record's fields (after the sub-entity's part).
  static void describe(vlt::kit::Fields<VLT_CROLMAT_Reinforcement>& fields);

  // The layer's own, after the sub-entity's.
  virtual double erfAs() const { return m_erfAs; }
  virtual double vorhAs() const;
  virtual bool isBasicReinforcement() const = 0;
  virtual bool usesErfAs() const { return false; }

  // Stores the required steel area and chooses the layer's bar for it.
  void setErfAs(double erfAs);
  double barDiameter() const { return m_barDiameter; }
  double barDistance() const { return m_barDistance; }

  // Entries, erased and empty ones included.
  unsigned numberOfBarsContained() const { return static_cast<unsigned>(m_bars.size()); }
  // The live entries in order (empty ones included).
  std::vector<VLT_CROLMAT_SteelbarPtr> containedBars() const;
  // Marks the first entry holding the bar as erased.
  void eraseBar(const VLT_CROLMAT_Steelbar* bar);
  // Removes the marked entries, keeping the order of the others.
  void removeErasedBars();
  // Hands every live bar to its realised bar again.
  void reconnectAllBars();
  void checkDescriptors(unsigned count) const;
  // Whether an entry (live or erased) holds the bar.
  bool holds(const VLT_CROLMAT_Steelbar* bar) const;
  bool isErased(unsigned index) const { return m_erased.count(index) != 0; }
  // Appends the bar (the application's and the layout's way of laying
  // bars); its carpet and owner are the caller's to set, or the layer's
  // next setCarpet.
  void addBar(VLT_CROLMAT_Steelbar* bar) { m_bars.emplace_back(bar); }

 protected:
  virtual void selectBar(double erfAs) = 0;
  void eraseAllBars();
  void setBar(double diameter, double distance) {
    m_barDiameter = diameter;
    m_barDistance = distance;
  }
  void storeErfAs(double erfAs) { m_erfAs = erfAs; }

 private:
  struct Bars;
  // Lets go of an entry's bar (freed once nothing holds it).
  void release(VLT_CROLMAT_SteelbarPtr& entry);
  // The entries the record holds: live ones with a counted bar.
  std::vector<const VLT_CROLMAT_Steelbar*> filedBars() const;

  std::vector<VLT_CROLMAT_SteelbarPtr> m_bars;
  std::set<unsigned> m_erased;
  double m_barDistance = 0.1;
  double m_barDiameter = 0.1;
  double m_erfAs = -1.0;
};

// The layer of bars added one by one (by the application or the carpet's
// audit).
class VLT_CROLMAT_ManualReinforcement : public VLT_CROLMAT_Reinforcement {
 public:
  VLT_CROLMAT_ManualReinforcement() = default;
  VLT_CROLMAT_ManualReinforcement(const VLT_CROLMAT_ManualReinforcement&) = default;
  ~VLT_CROLMAT_ManualReinforcement() override = default;

  bool isBasicReinforcement() const override { return false; }
  void clear() { eraseAllBars(); }

 protected:
  void selectBar(double) override {}
};
