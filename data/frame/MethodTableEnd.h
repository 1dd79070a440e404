// Closes a method table (no include guard: every table includes it).
#undef ZARV_QUERY
#undef ZARV_WRITE
#undef ZARV_CODE
#undef ZARV_DEFAULT
#undef ZARV_METHODS_DECLARE
#undef ZARV_CLASS
