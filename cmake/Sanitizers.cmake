# With THALVANE_SANITIZE every target is built and linked with ASan and UBSan;
# undefined behaviour aborts so that a test run cannot pass over it.
if(THALVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# With THALVANE_FUZZ every library carries the fuzzer's coverage marks, so
# that the fuzz targets in fuzz/ see into the loaders they call; undefined
# behaviour stops the run like a crash, so that the fuzzer keeps the input.
if(THALVANE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
