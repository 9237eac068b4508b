/* A library of two functions and a record, built in variants by
 * check-abi-test.sh to show what abi.sh refuses. */
struct fixture_record {
  int a;
#ifdef GROWN
  int b;
#endif
};

int fixture_read(const struct fixture_record *r) { return r->a; }
#ifndef REMOVED
int fixture_other(void) { return 1; }
#endif
#ifdef ADDED
int fixture_added(void) { return 2; }
#endif
