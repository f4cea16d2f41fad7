# The tendon curves and entities: segments, the segmented curve and its
# entity, the tendon geometry and the support line.
vlt_module_tests(vltloads_tendon_tests LABEL vltloads
  SOURCES tests/loads_fixture.cpp tests/tendon_fixture.cpp tests/segments_test.cpp tests/curveentity_test.cpp
          tests/tendongeometry_test.cpp tests/supportline_test.cpp
  LIBS ${_vltloads_test_libs})
target_include_directories(vltloads_tendon_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/src)

# The sample step's tendon objects: a segmented curve entity, a tendon and
# a support line added by the loads sample program on the layer naming the
# sample's store. The module loads for them (no proxies); the drawing goes
# to DXF (audited clean by ezdxf, the three kept as their DXF classes) and
# back with each listed the same; drawn with the module and from their proxy
# graphics (the tendon in its colour with its number), the support line's
# values with the module only.
target_sources(vltloads_sample PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/sample/tendons_sample.cpp)
set(_tendons_sample_dir ${CMAKE_CURRENT_BINARY_DIR}/tendons_sample_drawing)
add_test(NAME vltloads.tendons_sample_drawing
  COMMAND sh -c "set -e; rm -rf '${_tendons_sample_dir}'; mkdir -p '${_tendons_sample_dir}'; cd '${_tendons_sample_dir}'; \
'$<TARGET_FILE:vltdbx>' sample s.vdwg; '$<TARGET_FILE:vltbase_sample>' s.vdwg; '$<TARGET_FILE:vltdocument_sample>' s.vdwg; \
'$<TARGET_FILE:vltloads_sample>' s.vdwg; \
'$<TARGET_FILE:vltdbx>' info s.vdwg > info.txt; grep -q 'Proxies: none' info.txt; \
for c in SegmentedCurveEntity VLT_TendonGeometry VLT_TendonSupportLine; do grep -q \"^  $c  1$\" info.txt; done; \
'$<TARGET_FILE:vltdbx>' render s.vdwg s.svg > render.txt; '$<TARGET_FILE:vltdbx>' render --no-modules s.vdwg plain.svg > plain.txt; \
grep -q '>1500.00<' s.svg; ! grep -q '>1500.00<' plain.svg; grep -q '#00c864' plain.svg; grep -q '>7<' plain.svg; \
'$<TARGET_FILE:vltdbx>' convert s.vdwg s.dxf; '$<TARGET_FILE:vltdbx>' convert s.dxf back.vdwg; \
for c in VLT_SEGMENTED_CURVE_ENTITY VLT_TENDONGEOMETRY VLT_TENDONSUPPORTLINE; do \
  '$<TARGET_FILE:vltdbx>' list s.vdwg --class $c > vdwg.txt; '$<TARGET_FILE:vltdbx>' list s.dxf --class $c > dxf.txt; \
  '$<TARGET_FILE:vltdbx>' list back.vdwg --class $c > back.txt; grep -q segment vdwg.txt || grep -q 'curve type: 2' vdwg.txt; \
  cmp vdwg.txt dxf.txt; cmp vdwg.txt back.txt; done; \
'$<TARGET_FILE:vltdbx>' list s.vdwg --class VLT_TENDONGEOMETRY | grep -q 'number: 7'; \
'$<TARGET_FILE:vltdbx>' list s.vdwg --class VLT_TENDONGEOMETRY | grep -q 'position 2: 6000 type 0'; \
'$<TARGET_FILE:vltdbx>' list s.vdwg --class VLT_TENDONSUPPORTLINE | grep -q 'distribution: 1'; \
/usr/bin/python3 '${PROJECT_SOURCE_DIR}/tools/vltdbx/tests/ezdxf_audit.py' s.dxf \
  VLT_SEGMENTED_CURVE_ENTITY VLT_TENDONGEOMETRY VLT_TENDONSUPPORTLINE")
set_tests_properties(vltloads.tendons_sample_drawing PROPERTIES LABELS vltloads
  ENVIRONMENT "VLT_HOME=${VLT_TEST_HOME}/vltloads_tendons_sample;VLT_MODULE_PATH=${VLT_MODULE_DIR};VLT_LANG=en")
