-- The common insulins, by their generic names, a new diary starts with.
INSERT INTO medtype (name) VALUES
    ('insulin lispro'),
    ('insulin aspart'),
    ('insulin glulisine'),
    ('regular human insulin'),
    ('NPH insulin'),
    ('insulin glargine'),
    ('insulin detemir'),
    ('insulin degludec');
