// The norvask console front end.
int main() { return 0; }
