# With THALVANE_SANITIZE every target is built and linked with ASan and UBSan;
# undefined behaviour aborts so that a test run cannot pass over it.
if(THALVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
