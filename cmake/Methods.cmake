# The propagation methods of an installation: name, number, plug-in. Result files carry the number, so the main
# program (model.inf) and the calculator (kvprop.par) must agree on it; both files are generated from this list.
set(KV_METHODS
    "kvhata,1,kvhata"
    "ITU-R 1546,2,kvp1546"
    "ITU-R 370,3,kvp370"
    "KVSIGHT,4,kvsight")

# kv_format_methods(<variable> <template>): the template once per method, with @name@, @id@ and @plugin@ filled in.
function(kv_format_methods variable template)
    set(text "")
    foreach(method IN LISTS KV_METHODS)
        string(REPLACE "," ";" fields "${method}")
        list(POP_FRONT fields name id plugin)
        string(CONFIGURE "${template}" entry @ONLY)
        string(APPEND text "${entry}")
    endforeach()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
