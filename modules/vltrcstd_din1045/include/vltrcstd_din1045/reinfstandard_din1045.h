/*
 * Turns grades, bar data and slab data into DIN 1045 anchorage and lap lengths. The plain methods
 * classify their arguments into a VLT_DIN1045Input and compute the length from it; the Dlg methods
 * put the modal dialog between those two steps. The PersistentDlg methods skip the classification
 * and start from a record kept under a static key. The class declares no data members of its own:
 * the records sit in a table shared by the whole module, so two instances see the same keys.
 */
#pragma once
// The DIN 1045 reinforcement-standard class: all three interfaces, the
// length dialog and the dialog settings kept between calls.
#include "vltrcstd/plugin.h"
#include "vltrcstd_din1045/din1045.h"

class VLT_CReinfStandard_DIN1045 final : public vlt::rcstd::ReinfStandardBase {
 public:
  explicit VLT_CReinfStandard_DIN1045(IUnknown* outer);
  static const vlt::rcstd::PluginIdentity& identity();

  // Works like OverlapLength2 with a steel-area ratio of 1. The diameter is in millimetres, the
  // bar distance in metres, and overlapPercentage is a fraction: 0.5 stands for 50 %.
  HRESULT STDMETHODCALLTYPE OverlapLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                          BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                          double bendUpAngle, double overlapPercentage,
                                          double barDistanceM, double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLength(VARIANT_BOOL lowerLayer, double diameterMM,
                                            BSTR concreteGrade, BSTR steelGrade,
                                            double slabWidthM, double bendUpAngle,
                                            double* lengthM) override;
  // On OK the two grade strings are replaced and the length is written. The other pointers are
  // only read, so what the user changes there shows up in the length alone.
  HRESULT STDMETHODCALLTYPE OverlapLengthDlg(VARIANT_BOOL* lowerLayer, double* diameterMM,
                                             BSTR* concreteGrade, BSTR* steelGrade,
                                             double* slabWidthM, double* bendUpAngle,
                                             double* overlapPercentage, double* barDistanceM,
                                             double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLengthDlg(VARIANT_BOOL* lowerLayer, double* diameterMM,
                                               BSTR* concreteGrade, BSTR* steelGrade,
                                               double* slabWidthM, double* bendUpAngle,
                                               double* lengthM) override;
  // neededAs / resultingAs scales the length: 3 and 4 give 0.75, a quotient above 1 counts as 1,
  // and a negative or non-finite one fails with E_INVALIDARG.
  HRESULT STDMETHODCALLTYPE OverlapLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                           BSTR concreteGrade, BSTR steelGrade, double slabWidthM,
                                           double bendUpAngle, double overlapPercentage,
                                           double barDistanceM, double neededAs,
                                           double resultingAs, double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLength2(VARIANT_BOOL lowerLayer, double diameterMM,
                                             BSTR concreteGrade, BSTR steelGrade,
                                             double slabWidthM, double bendUpAngle,
                                             double neededAs, double resultingAs,
                                             double* lengthM) override;
  HRESULT STDMETHODCALLTYPE OverlapLengthDlg2(VARIANT_BOOL* lowerLayer, double* diameterMM,
                                              BSTR* concreteGrade, BSTR* steelGrade,
                                              double* slabWidthM, double* bendUpAngle,
                                              double* overlapPercentage, double* barDistanceM,
                                              double* neededAs, double* resultingAs,
                                              double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLengthDlg2(VARIANT_BOOL* lowerLayer, double* diameterMM,
                                                BSTR* concreteGrade, BSTR* steelGrade,
                                                double* slabWidthM, double* bendUpAngle,
                                                double* neededAs, double* resultingAs,
                                                double* lengthM) override;
  // A staticKey of -1 is replaced by the index of a new record, even when the user then cancels.
  HRESULT STDMETHODCALLTYPE OverlapLengthPersistentDlg(double diameterMM, LONG* staticKey,
                                                       double* lengthM) override;
  HRESULT STDMETHODCALLTYPE AnchorageLengthPersistentDlg(double diameterMM, LONG* staticKey,
                                                         double* lengthM) override;
  // Keeps the kind stored in the record and lets the user switch it, unlike the two methods above,
  // which fix it.
  HRESULT STDMETHODCALLTYPE LengthPersistentDlg(double diameterMM, LONG* staticKey,
                                                double* lengthM) override;
  HRESULT STDMETHODCALLTYPE GetPersistentData(LONG staticKey, VARIANT* data) override;
  // Takes nine strings in the form GetPersistentData hands out. A set that does not parse gives
  // E_FAIL and leaves an existing record as it was.
  HRESULT STDMETHODCALLTYPE PutPersistentData(LONG* staticKey, VARIANT data) override;
  HRESULT STDMETHODCALLTYPE AllocPersistentData(LONG* staticKey) override;

 private:
  // Private, so the object cannot live on the stack or be deleted directly from outside;
  // destruction goes through the virtual destructor of the base.
  ~VLT_CReinfStandard_DIN1045() override = default;

  // The length of a classified request (kind set), or the failure.
  HRESULT computeLength(VLT_DIN1045Input in, int kind, double diameterMM, double* lengthM) const;
  // Fills `out` only on success and leaves its kind at 1, so the caller has to set the kind
  // afterwards.
  HRESULT classify(bool lowerLayer, double diameterMM, BSTR concrete, BSTR steel,
                   double slabWidthM, double bendUpAngle, double overlapPercentage,
                   double barDistanceM, double neededAs, double resultingAs,
                   VLT_DIN1045Input& out) const;
  // The plain dialogs: edit `in` (kind set) and write the grades back.
  HRESULT runDialog(VLT_DIN1045Input in, double diameterMM, BSTR* concreteGrade,
                    BSTR* steelGrade, double* lengthM) const;
  // A `kind` of 0 keeps the stored kind; 1 or 2 replaces it before the dialog opens.
  HRESULT runPersistentDialog(double diameterMM, LONG* staticKey, int kind, bool allowSwitch,
                              double* lengthM) const;
};
